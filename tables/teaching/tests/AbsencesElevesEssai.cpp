#include "tables/teaching/tests/AbsencesElevesEssai.h"

#include "tables/communication/Type_CategorieMessage.h"
#include "tables/communication/Type_GenreIndividuMessage.h"

TAbsencesElevesEssai::TAbsencesElevesEssai()
    : MotifsAbsence(new TXiMotifAbsenceEleve(M.LettresTypes.get(), M.SMSTypes.get())),
      Absences(new TXiAbsenceEleve(M.R.Eleves.X->Eleves, M.LettresTypes.get(), MotifsAbsence.get(),
                                   Profs.Professeurs.get(), M.SMSTypes.get())),
      MotifsRetard(new TXiMotifRetard(M.LettresTypes.get(), M.SMSTypes.get())),
      Retards(new TXiRetard(M.R.Eleves.X->Eleves, M.LettresTypes.get(), MotifsRetard.get(), Profs.Professeurs.get(),
                            M.SMSTypes.get())) {
  TXiClientServeur_* const tables[] = {MotifsAbsence.get(), Absences.get(), MotifsRetard.get(), Retards.get()};
  for (TXiClientServeur_* table : tables) table->DeclarerReferences();
  Profs.CreerArticlesInitiaux();
}

TAbsencesElevesEssai::~TAbsencesElevesEssai() {
  // Referring tables go first.
  Retards.reset();
  MotifsRetard.reset();
  Absences.reset();
  MotifsAbsence.reset();
}

uint32_t TAbsencesElevesEssai::CreerEleve(const char16_t* ANom) { return M.R.CreerEleve(ANom); }

uint32_t TAbsencesElevesEssai::CreerProfesseur(const char16_t* ANom) { return Profs.CreerProfesseur(ANom, u""); }

uint32_t TAbsencesElevesEssai::CreerLettreType(const char16_t* ALibelle) {
  return M.CreerLettreType(ALibelle, GIM_Responsable);
}

uint32_t TAbsencesElevesEssai::CreerSMSType(const char16_t* ALibelle) {
  return M.CreerSMSType(ALibelle, GIM_Responsable, CM_Absence);
}

uint32_t TAbsencesElevesEssai::CreerMotifAbsence(const char16_t* ALibelle,
                                                TypeOrigineCreationMotifAbsenceEleve AOrigine) {
  TypeMotifAbsenceEleve motif;
  MotifsAbsence->InitialiserArticle(motif);
  motif.Libelle = ALibelle;
  motif.OrigineCreation = AOrigine;
  return MotifsAbsence->Creer(motif);
}

uint32_t TAbsencesElevesEssai::CreerMotifRetard(const char16_t* ALibelle, TypeOrigineCreationMotifRetard AOrigine,
                                               bool ADispense) {
  TypeMotifRetard motif;
  MotifsRetard->InitialiserArticle(motif);
  motif.Libelle = ALibelle;
  motif.OrigineCreation = AOrigine;
  motif.Dispense = ADispense;
  return MotifsRetard->Creer(motif);
}

uint32_t TAbsencesElevesEssai::CreerAbsence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin, uint32_t AMotif) {
  TypeAbsenceEleve absence;
  Absences->InitialiserArticle(absence);
  absence.NumeroEleve = AEleve;
  absence.PlaceDebut = ADebut;
  absence.PlaceFin = AFin;
  absence.NumeroMotif = AMotif;
  return Absences->Creer(absence);
}

uint32_t TAbsencesElevesEssai::CreerRetard(uint32_t AEleve, uint32_t APlace, uint32_t AMotif) {
  TypeRetard retard;
  Retards->InitialiserArticle(retard);
  retard.NumeroEleve = AEleve;
  retard.Place = APlace;
  retard.NumeroMotif = AMotif;
  return Retards->Creer(retard);
}
