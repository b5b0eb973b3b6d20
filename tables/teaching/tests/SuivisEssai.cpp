#include "tables/teaching/tests/SuivisEssai.h"

#include "tables/reference/tests/LignesEssai.h"

TSuivisEssai::TSuivisEssai()
    : AbsencesRepas(new TXiAbsenceRepas(A.M.R.Eleves.X->Eleves, A.M.LettresTypes.get(), A.M.SMSTypes.get())),
      AbsencesInternat(new TXiAbsenceInternat(A.M.R.Eleves.X->Eleves, A.M.LettresTypes.get(), A.MotifsAbsence.get(),
                                              A.M.SMSTypes.get())),
      Suivis(new TXiSuiviAbsenceRetard(A.Absences.get(), AbsencesInternat.get(), AbsencesRepas.get(),
                                       A.M.LettresTypes.get(), A.M.Medias.get(), A.M.P.B.Personnels, A.Retards.get(),
                                       A.M.SMSTypes.get())) {
  Assoc.Declarer(&TypeInfo_TypeGenreAbsenceRetard, GAR_Absence, A.Absences.get());
  Assoc.Declarer(&TypeInfo_TypeGenreAbsenceRetard, GAR_Retard, A.Retards.get());
  Assoc.Declarer(&TypeInfo_TypeGenreAbsenceRetard, GAR_AbsenceRepas, AbsencesRepas.get());
  Assoc.Declarer(&TypeInfo_TypeGenreAbsenceRetard, GAR_AbsenceInternat, AbsencesInternat.get());
  BrancherTables(Assoc, {AbsencesRepas.get(), AbsencesInternat.get(), Suivis.get()});
}

TSuivisEssai::~TSuivisEssai() {
  // Referring tables go first.
  Suivis.reset();
  AbsencesInternat.reset();
  AbsencesRepas.reset();
}

uint32_t TSuivisEssai::CreerAbsenceRepas(uint32_t AEleve, TDateTime ADate) {
  TypeAbsenceRepas absence;
  AbsencesRepas->InitialiserArticle(absence);
  absence.NumeroEleve = AEleve;
  absence.DateRepas = ADate;
  return AbsencesRepas->Creer(absence);
}

uint32_t TSuivisEssai::CreerAbsenceInternat(uint32_t AEleve, TDateTime ADebut) {
  TypeAbsenceInternat absence;
  AbsencesInternat->InitialiserArticle(absence);
  absence.NumeroEleve = AEleve;
  absence.DateDebut = ADebut;
  absence.DateFin = ADebut + 1;
  return AbsencesInternat->Creer(absence);
}

TypeSuiviAbsenceRetard TSuivisEssai::NouveauSuivi(TypeGenreAbsenceRetard AGenre, uint32_t AElement,
                                                  uint32_t AMediaEnvoi) {
  TypeSuiviAbsenceRetard suivi;
  Suivis->InitialiserArticle(suivi);
  suivi.GenreAbsenceRetard = AGenre;
  suivi.NumeroElement = AElement;
  suivi.Envoi.NumeroMedia = AMediaEnvoi;
  return suivi;
}

uint32_t TSuivisEssai::CreerSuivi(TypeGenreAbsenceRetard AGenre, uint32_t AElement, uint32_t AMediaEnvoi) {
  TypeSuiviAbsenceRetard suivi = NouveauSuivi(AGenre, AElement, AMediaEnvoi);
  return Suivis->Creer(suivi);
}
