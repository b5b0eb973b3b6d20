#pragma once
// TTableInfosFichierATraiter: the queue of the external files a base's cache
// has to examine on disk or to fetch from the main server, one row per file,
// with the count of the errors met in its current state. A file in error too
// often is dropped (more than 20 errors while to examine, more than 5 while
// to fetch); a fatal error drops it at once. Files to fetch are taken by
// descending priority, then oldest first. The owner sets the journal (may be
// nil) and the external-file table (for the paths of journal lines).
// Its rows are the cache's work, nothing of the bases: their changes do not
// move the count of the bases' changes (CompteurModificationsBases.h).
// Main thread only.
#include <cstdint>

#include "datacore/XiType.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "platform/TypeInfo.h"

class IJournalEvenementsFichier;
class TXiFichierExterne;

enum TypeEtatFichierExterne : uint8_t {
  EFX_AAnalyser,
  EFX_ATransferer,
};
MK_TYPEINFO_ENUMERATION(TypeEtatFichierExterne, u"EFX_AAnalyser", u"EFX_ATransferer");

struct TypeInfosFichierATraiter {
  // The article number of the file in the external-file table.
  uint32_t FNumeroFichierExterne;
  TypeEtatFichierExterne FEtat;
  // Time of the last change.
  TDateTime FDate;
  // Errors counted in the current state.
  uint32_t FNombreErreur;
  // Higher is fetched first.
  uint32_t FPriorite;
};
MK_TYPEINFO_RECORD(TypeInfosFichierATraiter,
                   MK_CHAMP(TypeInfosFichierATraiter, FNumeroFichierExterne, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosFichierATraiter, FEtat, &TypeInfo_TypeEtatFichierExterne),
                   MK_CHAMP(TypeInfosFichierATraiter, FDate, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeInfosFichierATraiter, FNombreErreur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosFichierATraiter, FPriorite, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeInfosFichierATraiter);

class TTableInfosFichierATraiter : public TXiT<TypeInfosFichierATraiter> {
  MK_CLASSE(TTableInfosFichierATraiter);

 public:
  // Beyond these counts of errors in a state, the file is dropped.
  static constexpr uint32_t cNombreErreursMaxAAnalyser = 20;
  static constexpr uint32_t cNombreErreursMaxATransferer = 5;

  TTableInfosFichierATraiter();

  // A row stamped now, with no error and priority 0.
  void Ajouter(uint32_t ANumero, TypeEtatFichierExterne AEtat);
  // The state and the time of an existing row; otherwise Ajouter.
  void AjouterOuChanger(uint32_t ANumero, TypeEtatFichierExterne AEtat);
  // Only when the row exists and its state differs: the new state, no error,
  // stamped now.
  void ChangerEtat(uint32_t ANumero, TypeEtatFichierExterne AEtat);
  void ChangerPriorite(uint32_t ANumero, uint32_t APriorite);
  // Fatal: the row goes. Otherwise one more error, the row going past the
  // limit of its state.
  void SignalerErreur(uint32_t ANumero, bool AFatal);
  // Nothing when the row does not exist.
  void SupprimerFichier(uint32_t ANumero);
  void SupprimerArticle(uint32_t AArticle);
  bool Chercher(uint32_t ANumero, uint32_t& AArticle, TypeInfosFichierATraiter& AInfos);
  // The first file to fetch (highest priority, oldest); False when none.
  bool ProchainATransferer(uint32_t& ANumero);
  // The files in AEtat, in the order of the state index; at most AMaximum
  // when it is above 0.
  void NumerosDansEtat(TypeEtatFichierExterne AEtat, uint32_t AMaximum, TypeListeCardinal& AListe);
  // EExceptionArticleInexistant for a missing article.
  uint32_t NumeroDeArticle(uint32_t AArticle);

  void SetJournal(IJournalEvenementsFichier* AJournal) { FJournal = AJournal; }
  IJournalEvenementsFichier* GetJournal() const { return FJournal; }
  void SetTableFichiersExternes(TXiFichierExterne* ATable) { FTableFichiersExternes = ATable; }
  TXiFichierExterne* GetTableFichiersExternes() const { return FTableFichiersExternes; }

  static Chaine NomEtat(TypeEtatFichierExterne AEtat);

  TIndexComparaison<TypeInfosFichierATraiter>* FIndexNumero;
  TIndexComparaison<TypeInfosFichierATraiter>* FIndexEtat;
  TIndexComparaison<TypeInfosFichierATraiter>* FIndexEtatPrioriteDate;

 private:
  // Category "TacheDeFond", level "Avertissement" (1); nothing without a
  // journal.
  void Journaliser(const Chaine& ATitre, const Chaine& ATexte);
  Chaine CheminJournal(uint32_t ANumero);

  IJournalEvenementsFichier* FJournal = nullptr;   // not owned
  TXiFichierExterne* FTableFichiersExternes = nullptr;  // not owned
};
