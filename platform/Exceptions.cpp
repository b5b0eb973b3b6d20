#include "platform/Exceptions.h"

MK_DEFINIR_CLASSE(Exception, TObject, nullptr)
MK_DEFINIR_CLASSE(EConvertError, Exception, nullptr)
MK_DEFINIR_CLASSE(EStreamError, Exception, nullptr)
MK_DEFINIR_CLASSE(EReadError, EStreamError, nullptr)
MK_DEFINIR_CLASSE(EWriteError, EStreamError, nullptr)
MK_DEFINIR_CLASSE(EListError, Exception, nullptr)
MK_DEFINIR_CLASSE(EIntfCastError, Exception, nullptr)
MK_DEFINIR_CLASSE(EOSError, Exception, nullptr)
MK_DEFINIR_CLASSE(EAbort, Exception, nullptr)
MK_DEFINIR_CLASSE(EAssertionFailed, Exception, nullptr)
MK_DEFINIR_CLASSE(ERangeError, Exception, nullptr)
MK_DEFINIR_CLASSE(EArgumentException, Exception, nullptr)
MK_DEFINIR_CLASSE(EInvalidOperation, Exception, nullptr)
MK_DEFINIR_CLASSE(EOutOfMemory, Exception, nullptr)
MK_DEFINIR_CLASSE(EFileNotFoundException, Exception, nullptr)

Exception::Exception(const Chaine& AMessage) : FMessage(AMessage), FMessageUtf8(VersUtf8(AMessage)) {}

void Exception::SetMessage(const Chaine& AMessage) {
  FMessage = AMessage;
  FMessageUtf8 = VersUtf8(AMessage);
}

const char* Exception::what() const noexcept { return FMessageUtf8.c_str(); }

Chaine MessageException(const std::exception& AException) {
  if (const auto* exception = dynamic_cast<const Exception*>(&AException)) return exception->Message();
  return DepuisUtf8(AException.what());
}
