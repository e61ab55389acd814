/*
 * Builds a mailto link to the support address whose subject is percent-encoded from its UTF-8
 * bytes; the address and the ?subject= part are added unencoded.
 */
#include "common/ui/QuestionMailLink.h"

#include <QByteArray>
#include <QUrl>

#include "common/Functions.h"
#include "common/HelpLinks.h"

namespace gv {

std::string QuestionMailLink(const std::string& subjectHead, const std::string& title, int revision) {
  const std::string subject = subjectHead + TrimFixedString(title) + "(Build " + std::to_string(revision) + ")]";
  const QByteArray encoded = QUrl::toPercentEncoding(QByteArray::fromStdString(subject));
  return std::string("mailto:") + kSupportMailAddress + "?subject=" + encoded.toStdString();
}

}  // namespace gv
