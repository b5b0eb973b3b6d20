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

// The leak check that ends a sanitized process leaves out the blocks that
// fontconfig keeps for the process's whole life (its configuration, loaded
// by cairo's text rendering): the check cannot always see the library's
// own reference to them. Defined in this unit because every program links
// it; the sanitizer's runtime looks the function up when it starts.
#if defined(__SANITIZE_ADDRESS__)
#define MK_AVEC_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MK_AVEC_ASAN 1
#endif
#endif
#ifdef MK_AVEC_ASAN
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#undef MK_AVEC_ASAN
#endif
