#include "web/ExceptionsHttp.h"

MK_DEFINIR_CLASSE(TExceptionHttp, Exception, nullptr)
MK_DEFINIR_CLASSE(TExceptionLectureXmlHttp, Exception, nullptr)
MK_DEFINIR_CLASSE(TExceptionHttpAvecMessage, Exception, nullptr)

void TExceptionLectureXmlHttp::Declencher(const Chaine& AMessage) {
  Chaine message = u"Erreur lecture Xml";
  if (!AMessage.empty()) message += u" < " + AMessage + u" >";
  throw TExceptionLectureXmlHttp(message);
}

void TExceptionHttpAvecMessage::Declencher(const Chaine& AMessage) { throw TExceptionHttpAvecMessage(AMessage); }
