/*
 * Holds the offered system pictures as one static table in list order, and finds a row by its
 * picture number with a linear scan.
 */
#include "designer/publish/SystemPictureTable.h"

namespace gv {

const std::array<SystemPictureEntry, kOfferedSystemPictures>& SystemPictureTable() {
  // Fields run title, number, file, maxBytes, width, height; only rows ending in true set field,
  // and the rest keep false. The array length is fixed at kOfferedSystemPictures, so an extra row
  // would not compile, and a missing one would leave a trailing entry with null title and file and
  // number 0.
  static const std::array<SystemPictureEntry, kOfferedSystemPictures> table = {{
      {"패키지", 0, "gorvpk.rg", 200000, 240, 180},
      {"시나리오 타이틀", 8, "gorvtit.rg", 200000, 480, 360},
      {"엔딩", 1, "gorvend.rg", 3000000, 480, 5760},
      {"로드 배경 ", 9, "gorvload.rg", 200000, 480, 360},
      {"게임 오버 배경", 10, "gorvover.rg", 200000, 480, 360},
      {"능력치 심벌 ", 20, "advsmbls.rg", 32000, 192, 120},
      {"유닛의 그림자", 29, "bsshadow.rg", 4096, 64, 32, true},
      {"보조창［상］", 5, "gorvfk1.rg", 30000, 288, 96},
      {"보조창［중］", 6, "gorvfk3.rg", 30000, 288, 96},
      {"보조창［하］", 7, "gorvfk2.rg", 30000, 288, 96},
      {"닫는 명령", 15, "advcmdcl.rg", 10000, 96, 24},
      {"전진하는 명령", 16, "advcmdnx.rg", 10000, 96, 24},
      {"돌아가는 명령", 17, "advcmdbk.rg", 10000, 96, 24},
      {"상위 명령 ", 45, "advcmdup.rg", 10000, 96, 24},
      {"하위 명령 ", 46, "advcmddw.rg", 10000, 96, 24},
      {"완료 명령 ", 21, "bsffin.rg", 10000, 96, 24},
      {"거리스테이지／메인 명령 배경", 12, "advwdw00.rg", 65535, 256, 144},
      {"거리스테이지／유닛 선택", 13, "advactun.rg", 32000, 320, 80},
      {"거리스테이지／명령 선택 ", 14, "advact24.rg", 10000, 96, 24},
      {"거리스테이지／유닛 리스트 배경", 18, "advwdw10.rg", 150000, 384, 360},
      {"거리스테이지／서브메뉴", 3, "gorvdt.rg", 65535, 256, 120},
      {"거리스테이지／데이터박스", 44, "advdtbox.rg", 30000, 280, 80},
      {"거리스테이지／클래스 선택 명령", 19, "advcmdjb.rg", 10000, 96, 24},
      {"출전／배경", 4, "gorvat.rg", 600000, 1440, 360},
      {"출전／블럭", 22, "bsfbrk.rg", 65536, 480, 80},
      {"출전／유닛 상세 정보 배경 ", 23, "bsflist.rg", 65536, 360, 104},
      {"전투스테이지／메시지박스", 32, "bsmesgwd.rg", 16000, 400, 32},
      {"전투스테이지／빈 정보 윈도우", 30, "bsinfowd.rg", 65536, 480, 104},
      {"전투스테이지／승리", 11, "gorvcgls.rg", 200000, 480, 256},
      {"전투스테이지／패배", 43, "gorvlose.rg", 200000, 480, 256},
      {"전투스테이지／참조 블럭", 24, "bslight.rg", 10000, 64, 32, true},
      {"전투스테이지／선택 블럭", 25, "bsselect.rg", 10000, 256, 32, true},
      {"전투스테이지／보조 포인터", 33, "bssubptr.rg", 4096, 64, 32, true},
      {"전투스테이지／이동가능범위 지점", 26, "bsmove.rg", 10000, 64, 32, true},
      {"전투스테이지／사정거리범위 지점", 27, "bsattack.rg", 10000, 64, 32, true},
      {"전투스테이지／효과범위 지점 ", 28, "bsenable.rg", 10000, 64, 32, true},
      {"전투스테이지／플레이어팀 거점", 47, "bsbase1.rg", 10000, 64, 64, true},
      {"전투스테이지／적팀 거점", 48, "bsbase2.rg", 10000, 64, 64, true},
      {"전투스테이지／선택위치", 38, "bsselpos.rg", 10000, 256, 32, true},
      {"전투스테이지／통행금지", 34, "bsstop.rg", 4096, 64, 32, true},
      {"전투스테이지／유닛번호", 35, "bsnum.rg", 4096, 160, 16, true},
      {"전투스테이지／메뉴명령", 36, "bscmd20.rg", 10000, 80, 20},
      {"전투스테이지／명령 선택 ", 37, "bsacmd20.rg", 10000, 80, 20},
      {"전투스테이지／독심벌", 39, "bspois.rg", 4096, 24, 24, true},
      {"전투스테이지／수면심벌", 40, "bsslp.rg", 4096, 24, 24, true},
      {"전투스테이지／마비심벌", 41, "bsstone.rg", 4096, 24, 24, true},
      {"전투스테이지／착란심벌", 42, "bsconf.rg", 4096, 24, 24, true},
  }};
  // The static is built once, on the first call, and every call returns the same array, so
  // pointers into it stay valid for the program's run.
  return table;
}

// Returns the first row whose number matches; numbers are unique in the table, so at most one can.
// For 47 the scan passes 36 rows and matches the 37th; for 31 no row matches and the result is
// nullptr.
const SystemPictureEntry* SystemPictureByNumber(std::int16_t number) {
  for (const SystemPictureEntry& e : SystemPictureTable())
    if (e.number == number) return &e;
  return nullptr;
}

}  // namespace gv
