#pragma once
// The errors a request handler raises. The page-request frame answers every
// one of them with "MessageErreur" and a line of the "Exceptions" journal;
// only TExceptionHttpAvecMessage carries a text meant for the user, which
// the answer shows as "Detail".
#include "platform/Exceptions.h"

// Base of the handler errors.
MK_EXCEPTION(TExceptionHttp, Exception);

// A request document that cannot be read.
class TExceptionLectureXmlHttp : public Exception {
  MK_CLASSE(TExceptionLectureXmlHttp);

 public:
  using Exception::Exception;
  // Raises "Erreur lecture Xml", followed by " < ", AMessage and " >" when
  // a message is given.
  [[noreturn]] static void Declencher(const Chaine& AMessage = Chaine());
};

// An error whose message the user reads.
class TExceptionHttpAvecMessage : public Exception {
  MK_CLASSE(TExceptionHttpAvecMessage);

 public:
  using Exception::Exception;
  [[noreturn]] static void Declencher(const Chaine& AMessage);
};
