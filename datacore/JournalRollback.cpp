#include "datacore/JournalRollback.h"

#include "datacore/VerificationPosition.h"
#include "platform/TableauDynamique.h"

MK_DEFINIR_CLASSE(TJournalRollback, TAllocateurParBloc, nullptr)

TJournalRollback::TJournalRollback() : TAllocateurParBloc(sizeof(TypeOpRollback), 3) {}

TJournalRollback::~TJournalRollback() {
  while (FTransactionCourante != nullptr) FermerNiveau();
}

void TJournalRollback::OuvrirNiveau() {
  FTransactionCourante = new TTransaction{FTransactionCourante, FOp, nullptr};
  ++FNbTrans;
}

void TJournalRollback::FermerNiveau() {
  TTransaction* niveau = FTransactionCourante;
  FTransactionCourante = niveau->Next;
  --FNbTrans;
  delete niveau;
}

TypeOpRollback* TJournalRollback::Ajouter(TypeGenreRollback AGenre, int32_t APosition, uintptr_t AValeur,
                                          uint32_t AComplement) {
  auto* op = static_cast<TypeOpRollback*>(Allouer());
  *op = TypeOpRollback{AGenre, FOp, APosition, AComplement, AValeur};
  FOp = op;
  return op;
}

void TJournalRollback::RetirerDerniere() {
  TypeOpRollback* op = FOp;
  FOp = op->Next;
  Restituer(op);
}

bool TJournalRollback::PrendreBackup(int32_t ACount, uintptr_t AValeur) {
  if (FTransactionCourante->FullBackup != nullptr) return false;
  FTransactionCourante->FullBackup = Ajouter(opRestore, ACount, AValeur);
  ++FNbBackups;
  return true;
}

void VerifierPositionCollection(int32_t APosition, int32_t ALimite) {
  if (APosition < 0 || APosition > ALimite) LeverErreurVerificationEtendue();
}
