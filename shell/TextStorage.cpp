#include "shell/TextStorage.h"

#include <string>

#include "platform/Flux.h"
#include "platform/JournalSysteme.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TTextStorage, TObject, nullptr)
MK_DEFINIR_CLASSE(TNilStorage, TTextStorage, nullptr)
MK_DEFINIR_CLASSE(TStringStorage, TTextStorage, nullptr)
MK_DEFINIR_CLASSE(TStringBuffer, TStringStorage, nullptr)
MK_DEFINIR_CLASSE(TDebugStorage, TStringBuffer, nullptr)
MK_DEFINIR_CLASSE(TMemoStorage, TStringBuffer, nullptr)
MK_DEFINIR_CLASSE(TDialogStorage, TStringBuffer, nullptr)
MK_DEFINIR_CLASSE(TUTF8StreamStorage, TTextStorage, nullptr)
MK_DEFINIR_CLASSE(TMemStreamStorage, TUTF8StreamStorage, nullptr)
MK_DEFINIR_CLASSE(TDualStorage, TTextStorage, nullptr)
MK_DEFINIR_CLASSE(TDbgStorage, TDualStorage, nullptr)

void TStringBuffer::adln() {
  const Chaine ligne = fBuffer;
  fBuffer.clear();
  flush(ligne);
}

void TStringBuffer::FlushReste() {
  if (fBuffer.empty()) return;
  const Chaine reste = fBuffer;
  fBuffer.clear();
  // A destructor cannot raise: a diagnostic that cannot be shown is lost.
  try {
    flush(reste);
  } catch (...) {
  }
}

TDebugStorage::~TDebugStorage() { FlushReste(); }

void TDebugStorage::flush(const Chaine& AStr) { SortieDebogueur(AStr); }

TMemoStorage::~TMemoStorage() { FlushReste(); }

void TMemoStorage::flush(const Chaine& AStr) {
  FMemo.AjouterLigne(AStr);
  FMemo.DefilerEnBas();
}

TDialogStorage::~TDialogStorage() { FlushReste(); }

void TDialogStorage::flush(const Chaine& AStr) {
  SortieDebogueur(LoadResString(rsDebugLoggerTitreDialogue) + u" : " + AStr);
}

void TUTF8StreamStorage::clear() { FStream.SetSize(0); }

void TUTF8StreamStorage::ad(const Chaine& AStr) {
  if (AStr.empty()) return;
  const std::string octets = VersUtf8(AStr);
  FStream.Write(octets.data(), static_cast<int32_t>(octets.size()));
}

void TUTF8StreamStorage::ad_() { FStream.Write(" ", 1); }

void TUTF8StreamStorage::adln() { FStream.Write("\r\n", 2); }

TMemStreamStorage::TMemStreamStorage(TMemoryStream& AStream) : TUTF8StreamStorage(AStream) {}

void TDualStorage::clear() {
  FStorage1->clear();
  FStorage2->clear();
}

void TDualStorage::ad(const Chaine& AStr) {
  FStorage1->ad(AStr);
  FStorage2->ad(AStr);
}

void TDualStorage::ad_() {
  FStorage1->ad_();
  FStorage2->ad_();
}

void TDualStorage::adln() {
  FStorage1->adln();
  FStorage2->adln();
}

TDbgStorage::TDbgStorage() : TDualStorage(nullptr, nullptr), FMemStream(new TMemoryStream()) {
  FStorage1 = new TMemStreamStorage(*FMemStream);
  FStorage2 = new TNilStorage();
}

TDbgStorage::~TDbgStorage() {
  delete FStorage2;
  delete FStorage1;
  delete FMemStream;
}

void TDbgStorage::adln() {
  if (!FLineEnd.empty()) {
    const Chaine fin = FLineEnd;
    FLineEnd.clear();
    TDualStorage::ad(fin);
  }
  TDualStorage::adln();
}

void TDbgStorage::SetSecond(TTextStorage* ASecond) {
  TTextStorage* ancien = FStorage2;
  FStorage2 = ASecond ? ASecond : new TNilStorage();
  delete ancien;
}
