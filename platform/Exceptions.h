#pragma once
// The exception classes of the runtime layer. Every exception of the program
// derives from Exception: a UTF-16 message (what() gives it in UTF-8) and a
// class reference, so that an exception can be described and rebuilt by its
// class name. Messages are the program's own French texts.
#include <exception>
#include <string>

#include "platform/Classe.h"

class Exception : public TObject, public std::exception {
  MK_CLASSE(Exception);

 public:
  Exception() = default;
  explicit Exception(const Chaine& AMessage);
  Exception(const Exception&) = default;
  Exception& operator=(const Exception&) = default;
  ~Exception() override = default;

  const Chaine& Message() const { return FMessage; }
  void SetMessage(const Chaine& AMessage);
  const char* what() const noexcept override;

 private:
  Chaine FMessage;
  std::string FMessageUtf8;
};

// The message of any exception: an Exception's own text, as it was raised
// (what() could not carry every UTF-16 text), else what() read as UTF-8.
Chaine MessageException(const std::exception& AException);

// Declares an exception class Nom derived from Base, with Base's constructors.
#define MK_EXCEPTION(Nom, Base) \
  class Nom : public Base {     \
    MK_CLASSE(Nom);             \
                                \
   public:                      \
    using Base::Base;           \
  }

MK_EXCEPTION(EConvertError, Exception);
MK_EXCEPTION(EStreamError, Exception);
MK_EXCEPTION(EReadError, EStreamError);
MK_EXCEPTION(EWriteError, EStreamError);
MK_EXCEPTION(EListError, Exception);
MK_EXCEPTION(EIntfCastError, Exception);
MK_EXCEPTION(EOSError, Exception);
MK_EXCEPTION(EAbort, Exception);
MK_EXCEPTION(EAssertionFailed, Exception);
MK_EXCEPTION(ERangeError, Exception);
MK_EXCEPTION(EArgumentException, Exception);
MK_EXCEPTION(EInvalidOperation, Exception);
MK_EXCEPTION(EOutOfMemory, Exception);
// A file that must exist does not; the message is its full path.
MK_EXCEPTION(EFileNotFoundException, Exception);
