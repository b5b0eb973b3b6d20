#include "domain/VlmPassageInfirmerie.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/RessourcesVieScolaire.h"
#include "domain/VlmEleve.h"
#include "domain/VlmPeriodeNotation.h"
#include "queries/RequetesVisuVlm_Classe.h"
#include "queries/Requetes_Eleve.h"
#include "tables/common/UtilitaireFormatage.h"
#include "tables/school-life/TableTrv_ActeMedical.h"
#include "tables/school-life/TableTrv_SymptomeMedical.h"

namespace {

TXiPassageInfirmerie* TablePassages() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->XiPassageInfirmerie() : nullptr;
}

// Applies AChaine to the visit ANumero; empty for an absent visit.
template <class TChaineDe>
Chaine ChaineDePassage(uint32_t ANumero, TChaineDe AChaine) {
  TXiPassageInfirmerie* table = TablePassages();
  TypePassageInfirmerie passage;
  return table != nullptr && table->TryLireArticle(ANumero, passage) ? AChaine(passage) : Chaine();
}

Chaine HeureEtMinutes(TDateTime AMoment) {
  return FormatDateTime(u"hh", AMoment) + LoadResString(rsDomaineSuffixeHeures) + FormatDateTime(u"nn", AMoment);
}

}  // namespace

TypeListeCardinal TPassageInfirmerie::ListePassagesInfirmerieDEleve(uint32_t ANumeroEleve, TDateTime ADateDebut,
                                                                    TDateTime ADateFin) {
  TypeListeCardinal passages;
  TXiPassageInfirmerie* table = TablePassages();
  if (table == nullptr) return passages;
  TCardinalDynArray numeros;
  table->NumerosPassagesDEleve(ANumeroEleve, numeros);
  for (const uint32_t numero : numeros) {
    TypePassageInfirmerie passage;
    if (!table->TryLireArticle(numero, passage)) continue;
    // A return time of 0 is a visit still open, not a return on 1899-12-30:
    // the pupil must show as at the infirmary for every later period.
    const bool revenuApresDebut = passage.HeureRetour == 0 || passage.HeureRetour > ADateDebut;
    if (passage.HeureDepart <= ADateFin && revenuApresDebut) passages.Ajouter(numero);
  }
  return passages;
}

int32_t TPassageInfirmerie::NombreDePassageInfirmerieDeLEleveSurLaPeriode(uint32_t ANumeroEleve, TDateTime ADateDebut,
                                                                          TDateTime ADateFin) {
  return ListePassagesInfirmerieDEleve(ANumeroEleve, ADateDebut, ADateFin).Count();
}

Chaine TChainePassageInfirmerie::StrEleve(const TypePassageInfirmerie& AArticle, TypeModeNomEtPrenom AModeNomEtPrenom) {
  return VlmEleve::StrNomEleve(AArticle.NumeroEleve, AModeNomEtPrenom);
}

Chaine TChainePassageInfirmerie::StrEleve(uint32_t ANumero, TypeModeNomEtPrenom AModeNomEtPrenom) {
  return ChaineDePassage(ANumero, [&](const TypePassageInfirmerie& P) { return StrEleve(P, AModeNomEtPrenom); });
}

Chaine TChainePassageInfirmerie::StrAccompagnateur(const TypePassageInfirmerie& AArticle,
                                                   TypeModeNomEtPrenom AModeNomEtPrenom) {
  return VlmEleve::StrNomEleve(AArticle.NumeroAccompagnateur, AModeNomEtPrenom);
}

Chaine TChainePassageInfirmerie::StrAccompagnateur(uint32_t ANumero, TypeModeNomEtPrenom AModeNomEtPrenom) {
  return ChaineDePassage(ANumero,
                         [&](const TypePassageInfirmerie& P) { return StrAccompagnateur(P, AModeNomEtPrenom); });
}

Chaine TChainePassageInfirmerie::StrClasse(const TypePassageInfirmerie& AArticle) {
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->RequetesEleve() == nullptr || base->RequetesVisuClasse() == nullptr) return Chaine();
  const uint32_t classe =
      base->RequetesEleve()->DerniereClasseDEleve(AArticle.NumeroEleve, AArticle.HeureDepart, AArticle.HeureRetour);
  return base->RequetesVisuClasse()->NomClasseDeNumero(classe);
}

Chaine TChainePassageInfirmerie::StrClasse(uint32_t ANumero) {
  return ChaineDePassage(ANumero, [](const TypePassageInfirmerie& P) { return StrClasse(P); });
}

Chaine TChainePassageInfirmerie::StrDate(const TypePassageInfirmerie& AArticle) {
  Chaine texte =
      LoadResString(rsDomainePassageLe) + u" " +
      FormatDateTime(UtilitaireFormatage::TUtilitaireDate::GetFormatDateCourt(true, false), AArticle.HeureDepart);
  if (AArticle.HeureRetour != 0)
    texte += u" " + LoadResString(rsDomaineDe) + u" " + HeureEtMinutes(AArticle.HeureDepart) + u" " +
             LoadResString(rsDomaineA) + u" " + HeureEtMinutes(AArticle.HeureRetour);
  else
    texte += u" " + LoadResString(rsDomaineA) + u" " + HeureEtMinutes(AArticle.HeureDepart);
  return texte;
}

Chaine TChainePassageInfirmerie::StrDate(uint32_t ANumero) {
  return ChaineDePassage(ANumero, [](const TypePassageInfirmerie& P) { return StrDate(P); });
}

Chaine TChainePassageInfirmerie::StrDuree(const TypePassageInfirmerie& AArticle) {
  if (AArticle.HeureRetour == 0) return LoadResString(rsDomaineDureeInconnue);
  return VlmPeriodeNotation::StrHeuresMinutes(AArticle.HeureRetour - AArticle.HeureDepart);
}

Chaine TChainePassageInfirmerie::StrDuree(uint32_t ANumero) {
  return ChaineDePassage(ANumero, [](const TypePassageInfirmerie& P) { return StrDuree(P); });
}

Chaine TChainePassageInfirmerie::StrSymptome(const TypePassageInfirmerie& AArticle) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeSymptomeMedical symptome;
  return base != nullptr && base->XiSymptomeMedical() != nullptr &&
                 base->XiSymptomeMedical()->TryLireArticle(AArticle.NumeroSymptomeMedical, symptome)
             ? symptome.Libelle
             : Chaine();
}

Chaine TChainePassageInfirmerie::StrSymptome(uint32_t ANumero) {
  return ChaineDePassage(ANumero, [](const TypePassageInfirmerie& P) { return StrSymptome(P); });
}

Chaine TChainePassageInfirmerie::StrActe(const TypePassageInfirmerie& AArticle) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeActeMedical acte;
  return base != nullptr && base->XiActeMedical() != nullptr &&
                 base->XiActeMedical()->TryLireArticle(AArticle.NumeroActeMedical, acte)
             ? acte.Libelle
             : Chaine();
}

Chaine TChainePassageInfirmerie::StrActe(uint32_t ANumero) {
  return ChaineDePassage(ANumero, [](const TypePassageInfirmerie& P) { return StrActe(P); });
}

Chaine TChainePassageInfirmerie::StrType(const TypePassageInfirmerie& AArticle) {
  return VlmPassageInfirmerie::StrTypeIntervention(AArticle.TypeIntervention);
}

Chaine TChainePassageInfirmerie::StrType(uint32_t ANumero) {
  return ChaineDePassage(ANumero, [](const TypePassageInfirmerie& P) { return StrType(P); });
}

Chaine TChainePassageInfirmerie::StrIssue(const TypePassageInfirmerie& AArticle) {
  return VlmPassageInfirmerie::StrIssueIntervention(AArticle.IssueIntervention);
}

Chaine TChainePassageInfirmerie::StrIssue(uint32_t ANumero) {
  return ChaineDePassage(ANumero, [](const TypePassageInfirmerie& P) { return StrIssue(P); });
}

Chaine TChainePassageInfirmerie::StrCommentaire(const TypePassageInfirmerie& AArticle, bool AAvecRetourChariot) {
  return AAvecRetourChariot ? AArticle.Commentaire
                            : UtilitaireFormatage::TUtilitaireChaine::EnleveRetourChariot(AArticle.Commentaire);
}

Chaine TChainePassageInfirmerie::StrCommentaire(uint32_t ANumero, bool AAvecRetourChariot) {
  return ChaineDePassage(ANumero,
                         [&](const TypePassageInfirmerie& P) { return StrCommentaire(P, AAvecRetourChariot); });
}

namespace VlmPassageInfirmerie {

Chaine StrTypeIntervention(TypeTypeInterventionInfirmerie AType) {
  switch (AType) {
    case TII_Breve: return LoadResString(rsDomaineInterventionBreve);
    case TII_Prolongee: return LoadResString(rsDomaineInterventionProlongee);
    case TII_Temporaire: return LoadResString(rsDomaineInterventionTemporaire);
    case TII_Aucun: break;
  }
  return Chaine();
}

Chaine StrIssueIntervention(TypeIssueInterventionInfirmerie AIssue) {
  switch (AIssue) {
    case III_Hospitalisation: return LoadResString(rsDomaineIssueHospitalisation);
    case III_RetourClasse: return LoadResString(rsDomaineIssueRetourClasse);
    case III_RetourDomicile: return LoadResString(rsDomaineIssueRetourDomicile);
    case III_Aucun: break;
  }
  return Chaine();
}

}  // namespace VlmPassageInfirmerie
