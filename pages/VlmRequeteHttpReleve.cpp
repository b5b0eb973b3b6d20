#include "pages/VlmRequeteHttpReleve.h"

#include "base/BaseXiVlm.h"
#include "pages/ListeUtilitaires.h"
#include "pages/RessourcesServicesEtBulletins.h"
#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"
#include "tables/settings/ParametresTrv_Impression.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/settings/Type_ConfigurationImpressionServiceReleve.h"

MK_DEFINIR_CLASSE(TRequeteHttpReleve, TRequeteHttpBulletins, nullptr)

namespace {

using TReleve = TUtilitaireHttpBulletinEtReleve;

// The statement's print settings hold the report card's cases but the one
// of a line without appreciation: a statement keeps such a line.
TReleve::TypeParametresAffichageImpression ImpressionReleve(const TypeOptionsImpressionServiceReleve& AOptions,
                                                               bool AAnnotation) {
  TypeOptionsImpressionServiceBulletin options = TMethodesOptionsImpressionServiceBulletin::CardinalEnEnsemble(
      TMethodesOptionsImpressionServiceReleve::EnsembleEnCardinal(AOptions));
  options.Inclure(OISB_SansAppreciation);
  return TRequeteHttpBulletins::Impression(options, AAnnotation);
}

}  // namespace

TReleve::TypeParametresAffichageMaquette TRequeteHttpReleve::ParametresAffichage(const TypeMaquetteReleve& AMaquette,
                                                                                   uint32_t APeriodePredefinie,
                                                                                   int32_t AIntitulesPeriodes) {
  TReleve::TypeParametresAffichageMaquette d;
  d.PourEleve = true;
  d.AvecBulletin_Coefficient = AMaquette.AfficherCoefficients;
  d.AvecBulletin_ClassementEleve = AMaquette.AfficherClassement;
  d.AvecBulletin_MoyenneAnnuelle =
      AMaquette.AfficheMoyennesAnneeEtPeriode && (APeriodePredefinie == 3 || APeriodePredefinie == 5);
  d.AvecBulletin_MoyennePeriode = AMaquette.AfficheMoyennesAnneeEtPeriode && AIntitulesPeriodes > 0;
  d.AvecBulletin_MoyenneEleve = AMaquette.AfficherMoyenneDevoirs;
  d.AvecBulletin_MoyenneClasse = AMaquette.AfficherMoyenneClasse;
  d.AvecBulletin_MoyenneInfEtSup = AMaquette.AfficheMoyennesInfEtSup;
  d.AvecMoyenneGenerale = AMaquette.AfficherMoyenneGenerale;
  d.AvecDevoirs = true;
  d.AvecDevoirs_Commentaire = AMaquette.AfficherCommentaire;
  d.AvecDevoirs_Date = AMaquette.AfficherDateDevoir;
  d.AvecDevoirs_Coefficient = AMaquette.AfficherCoefficients;
  d.AvecAppreciationParSousService = AMaquette.AfficherAppreciationParSousService;
  // The statement's appreciation is the one of rank 0, which the teachers
  // type on the statement's appreciation page.
  d.AvecAppreciationReleve = AMaquette.AfficherAppreciations;
  d.DebAppreciation = 0;
  d.FinAppreciation = 0;
  d.NombreAppreciations = AMaquette.AfficherAppreciations ? 1 : 0;
  d.NombreMoyennesPeriodes = d.AvecBulletin_MoyennePeriode ? static_cast<uint32_t>(AIntitulesPeriodes) : 0;
  return d;
}

void TRequeteHttpReleve::AjouterDocument(TypeParametresHttpConsultation& AParametres, const TypeDocument& ADocument) {
  if (AnnoncerPublication(AParametres, ADocument, true, VlmHttpRelevePublieLe)) return;
  TUtilitaireHttpBulletinEtReleve* builder = FUtilitaires->UtilitaireBulletinEtReleve();
  const uint32_t classe = ADocument.Classe;
  TypeClasse fiche;
  const uint32_t numeroMaquette =
      classe != 0 && FBaseXiVlm->XiClasse()->TryLireArticle(classe, fiche) ? fiche.NumeroMaquetteReleve : 0;
  // A missing model raises, which the page frame turns into a message.
  TypeMaquetteReleve maquette;
  FBaseXiVlm->XiMaquetteReleve()->LireArticle(numeroMaquette, maquette);

  const TReleve::TypeParametresAffichageMaquette d = ParametresAffichage(
      maquette, NumeroPeriodePredefinie(ADocument.Periode), builder->NombreIntitulesPeriodes(classe));
  const TParametresImpression& impression = *FBaseXiVlm->ParametresImpression();
  const bool annotation = impression.GetImprimerAnnotationReleve();
  const TReleve::TypeTabParametresAffichageImpression tabImpression{
      ImpressionReleve(impression.GetOptionsServiceReleve(), annotation),
      ImpressionReleve(impression.GetOptionsSousServiceReleve(), annotation)};

  const IXMLNode& reponse = AParametres.Noeud;
  AjouterClasseEtServices(AParametres, ADocument, TypeListeCardinal(), d, tabImpression, numeroMaquette);
  builder->AjouterListeAbsences(reponse, ADocument.Eleve, maquette.AfficherSanction, maquette.AfficherPunition,
                                maquette.AfficherRetard, maquette.AfficherHCoursManquees,
                                maquette.AfficherAbsenceInjustifiees, maquette.AfficherAbsence, classe);
  builder->AjouterGeneral(reponse, d, 0, classe, ADocument.Eleve);
}
