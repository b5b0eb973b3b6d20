#include "services/administrative-import/ImplServiceTrv_AbsenceFormatGEP.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/administrative-import/TableTrv_AbsenceFormatGEP.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/school-life/TableTrv_MotifRetard.h"

MK_DEFINIR_CADRE_SERVICE(TServiceAbsenceFormatGEP, IServiceAbsenceFormatGEP, DescriptionServiceAbsenceFormatGEP,
                         cMasqueClientsTrvEtVlm)

TXiAbsenceFormatGEP& TServiceAbsenceFormatGEP::Xi() const { return *BaseTrv().XiAbsenceFormatGEP(); }

void TServiceAbsenceFormatGEP::CreerAbsence(uint32_t ANumeroEleve, uint32_t ANumeroMotif, TDateTime ADateHeureDebut,
                                            TDateTime ADateHeureFin, float ADjAjustees, uint32_t& ANumeroCree) {
  BaseTrv().XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  BaseTrv().XiMotifAbsenceEleve()->VerifierArticleExiste(ANumeroMotif, true);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeAbsenceFormatGEP& AAbsence) {
    AAbsence.Genre = T_Absence;
    AAbsence.NumeroEleve = ANumeroEleve;
    AAbsence.NumeroMotif = ANumeroMotif;
    AAbsence.DateHeureDebut = ADateHeureDebut;
    AAbsence.DateHeureFin = ADateHeureFin;
    AAbsence.DjAjustees = ADjAjustees;
  });
}

void TServiceAbsenceFormatGEP::CreerRetard(uint32_t ANumeroEleve, uint32_t ANumeroMotif, TDateTime ADateHeureDebut,
                                           TDateTime ADateHeureFin, uint32_t ANbRetards, uint32_t& ANumeroCree) {
  BaseTrv().XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  BaseTrv().XiMotifRetard()->VerifierArticleExiste(ANumeroMotif, true);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeAbsenceFormatGEP& ARetard) {
    ARetard.Genre = T_Retard;
    ARetard.NumeroEleve = ANumeroEleve;
    ARetard.NumeroMotif = ANumeroMotif;
    ARetard.DateHeureDebut = ADateHeureDebut;
    ARetard.DateHeureFin = ADateHeureFin;
    ARetard.NbRetards = ANbRetards;
  });
}

void TServiceAbsenceFormatGEP::Modifier(uint32_t ANumeroAbsenceFormatGEP, TypeAbsenceFormatGEP& AAbsenceFormatGEP) {
  RemplacementSurModele(Xi(), ANumeroAbsenceFormatGEP, AAbsenceFormatGEP);
}

void TServiceAbsenceFormatGEP::ChangerMotif(uint32_t ANumeroAbsenceFormatGEP, uint32_t ANumeroMotif,
                                            TypeGenreAbsence AGenre) {
  ModificationSansControle(Xi(), ANumeroAbsenceFormatGEP, [&](TypeAbsenceFormatGEP& AAbsence) {
    AAbsence.NumeroMotif = ANumeroMotif;
    AAbsence.Genre = AGenre;
  });
}

void TServiceAbsenceFormatGEP::ModifierMotifAbsence(uint32_t ANumeroAbsenceFormatGEP, uint32_t ANumeroMotif) {
  BaseTrv().XiMotifAbsenceEleve()->VerifierArticleExiste(ANumeroMotif, true);
  ChangerMotif(ANumeroAbsenceFormatGEP, ANumeroMotif, T_Absence);
}

void TServiceAbsenceFormatGEP::ModifierMotifRetard(uint32_t ANumeroAbsenceFormatGEP, uint32_t ANumeroMotif) {
  BaseTrv().XiMotifRetard()->VerifierArticleExiste(ANumeroMotif, true);
  ChangerMotif(ANumeroAbsenceFormatGEP, ANumeroMotif, T_Retard);
}

void TServiceAbsenceFormatGEP::Supprimer(uint32_t ANumeroAbsenceFormatGEP) {
  Suppression(Xi(), ANumeroAbsenceFormatGEP, Controle::Existence);
}

IPtr<IResultat> TServiceAbsenceFormatGEP::SupprimerToutesLes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(NumerosArticles(Xi()), AOption);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_AbsenceFormatGEP_Operations.inc"
