/*
 * Builds the program's numbered run-time error. A description can be given outright; otherwise it
 * is looked up by number in a table that holds a Korean and a Japanese wording for each entry. Two
 * helpers throw the errors raised most often.
 */
#include "common/RunError.h"

#include "platform/AppInfo.h"

namespace gv {

RunError::RunError(int number, const std::string& description)
    : std::runtime_error(description), number_(number) {}

// Passing only a number fixes the description in the language current when the error is made.
RunError::RunError(int number) : RunError(number, DescriptionOf(number)) {}

std::string RunError::NumberAndDescription() const { return std::to_string(number_) + " : " + what(); }

namespace {

struct Worded {
  int number;
  const char* korean;
  const char* japanese;
};

// A number not found here gets the general wording at the end of DescriptionOf.
constexpr Worded kDescriptions[] = {
    {err::InvalidCall, "프로시저 호출 또는 인수가 잘못되었습니다.", "プロシージャの呼び出し、または引数が不正です。"},
    {err::Overflow, "오버플로가 발생했습니다.", "オーバーフローしました。"},
    {err::OutOfMemory, "메모리가 부족합니다.", "メモリが不足しています。"},
    {err::Subscript, "인덱스가 유효 범위에 있지 않습니다.", "インデックスが有効範囲にありません。"},
    {err::BadFileName, "파일 이름 또는 번호가 잘못되었습니다.", "ファイル名または番号が不正です。"},
    {err::FileNotFound, "파일을 찾을 수 없습니다.", "ファイルが見つかりません。"},
    {err::FileTooLarge, "파일 사이즈가 너무 큽니다.", "ファイルのサイズが大きすぎます。"},
    {err::DiskFull, "디스크 공간이 부족합니다.", "ディスクの空き容量が不足しています。"},
    {err::InputPastEnd, "파일에 더 이상 데이터가 없습니다.", "ファイルにこれ以上データがありません。"},
    {err::PermissionDenied, "쓰기 권한이 없습니다.", "書き込みできません。"},
    {err::PathFileAccess, "경로/파일 액세스 오류입니다.", "パス名が無効です。"},
    {err::PathNotFound, "경로를 찾을 수 없습니다.", "パスが見つかりません。"},
    {err::ObjectNotSet, "개체 변수 또는 With 블록 변수가 설정되어 있지 않습니다.",
     "オブジェクト変数または With ブロック変数が設定されていません。"},
    {err::BadFormat, "그림이 잘못되었습니다.", "ピクチャが不正です。"},
};

}  // namespace

std::string RunError::DescriptionOf(int number) {
  // The language is read on every call rather than kept.
  const bool japanese = GetAppLanguage() == AppLanguage::Japanese;
  for (const Worded& d : kDescriptions)
    if (d.number == number) return japanese ? d.japanese : d.korean;
  // Any number missing from the table lands here, in the same language choice as the table.
  return japanese ? "アプリケーション定義またはオブジェクト定義のエラーです。"
                  : "응용 프로그램 정의 또는 개체 정의 오류입니다.";
}

void RaiseOverflow() { throw RunError(err::Overflow); }

void RaiseSubscript() { throw RunError(err::Subscript); }

}  // namespace gv
