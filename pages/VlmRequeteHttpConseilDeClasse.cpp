#include "pages/VlmRequeteHttpConseilDeClasse.h"

#include <cmath>

#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/VlmOrientationEleve.h"
#include "domain/VlmPeriodeNotation.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "pages/ListeUtilitaires.h"
#include "pages/RessourcesPages.h"
#include "pages/VlmRequeteHttpBulletins.h"
#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"
#include "pages/VlmUtilitaireHttpListePeriodesNotation.h"
#include "platform/DateHeure.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "platform/TableauDynamique.h"
#include "queries/Requetes_Eleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Impression.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_Mention.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"
#include "web/TypeGenreEspace.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"
#include "web/XmlUtilitaireXiVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpConseilDeClasse, TRequeteHttpConsultation, nullptr)

namespace {

const TResourceString VlmHttpConseilPublieLe{"pages.VlmHttpConseilPublieLe",
                                             u"Le conseil de classe sera publié à partir du %0:s."};
const TResourceString VlmHttpAppreciationGeneraleProfesseurPrincipal{
    "pages.VlmHttpAppreciationGeneraleProfesseurPrincipal", u"Appréciation générale du professeur principal"};

using TBulletinConseil = TUtilitaireHttpBulletinEtReleve;

// What the council shows of the report card's columns: the class's figures,
// never the pupil's own, and the council's appreciation of each service.
TBulletinConseil::TypeParametresAffichageMaquette AffichageDuConseil(const TypeBulletin* ABulletin) {
  TBulletinConseil::TypeParametresAffichageMaquette affichage;
  affichage.PourEleve = false;
  if (ABulletin != nullptr) {
    affichage.AvecBulletin_VolumeHoraire = ABulletin->AfficherVolumeHoraire;
    affichage.AvecBulletin_Coefficient = ABulletin->AfficherCoefficient;
    affichage.AvecBulletin_NombreDevoirs = ABulletin->AfficherNombreDevoirs;
    affichage.AvecBulletin_NombreNotesEntre = ABulletin->AfficherRepartitionMoyenne_Classe;
    affichage.AvecBulletin_MoyenneInfEtSup = ABulletin->AfficherMoyenneSupInf_Classe;
    affichage.AvecMoyenneGenerale = ABulletin->AfficherMoyenneGenerale;
  }
  affichage.AvecBulletin_MoyenneClasse = true;
  affichage.AvecAppreciationConseilDeClasse = true;
  affichage.DebAppreciation = 9;
  affichage.FinAppreciation = 9;
  affichage.NombreAppreciations = 1;
  affichage.NombreMoyennesPeriodes = 0;
  return affichage;
}

// The report card shows that stage of the orientation and the period is
// one in which the stage is entered.
bool OrientationAfficheeAuConseil(const TypeBulletin* ABulletin, uint32_t APeriode, TypeGenreOrientation AGenre) {
  return ABulletin != nullptr && ABulletin->OrientationVisible[AGenre] &&
         VlmOrientationEleve::EstPeriodeDuGenreOrientation(APeriode, AGenre);
}

}  // namespace

namespace VlmRequeteHttpConseilDeClasse {

TypeStatistiquesConseil CalculerStatistiques(TBaseXiVlm* ABase, const std::vector<uint32_t>& AEleves,
                                             uint32_t APeriode, uint32_t AMaquette) {
  TypeStatistiquesConseil statistiques;
  TypeBulletin bulletin;
  const bool avecBulletin = AMaquette != 0 && ABase->XiBulletin()->TryLireArticle(AMaquette, bulletin);
  bool genresAffiches[2] = {false, false};
  const TypeGenreOrientation genres[2] = {CO_DemandeFamilleT2, CO_DemandeFamilleT3};
  for (int i = 0; i < 2; ++i)
    genresAffiches[i] = OrientationAfficheeAuConseil(avecBulletin ? &bulletin : nullptr, APeriode, genres[i]);

  TXiRelationPeriodeNotationEleve* relations = ABase->XiRelationPeriodeNotationEleve();
  TXiOrientationEleve* orientations = ABase->XiOrientationEleve();
  for (const uint32_t eleve : AEleves) {
    TypeRelationPeriodeNotationEleve relation;
    if (relations->TryLireArticle(relations->NumeroRelation(eleve, APeriode), relation) &&
        relation.NumeroMention != 0)
      ++statistiques.Mentions[relation.NumeroMention];
    for (int i = 0; i < 2; ++i) {
      if (!genresAffiches[i]) continue;
      TypeOrientationEleve voeu;
      if (!orientations->TryLireArticle(orientations->NumeroOrientationEleve(eleve, genres[i], 1), voeu) ||
          voeu.NumeroOrientation == 0)
        continue;
      // Only an opinion given counts; the wish itself is not a statistic.
      if (voeu.AvisConseil == AVO_Aucun || voeu.AvisConseil > AVO_TresFavorable) continue;
      TypeStatistiquesConseil::TypeAvis& avis = statistiques.Orientations[voeu.NumeroOrientation];
      ++avis.Total;
      ++avis.Nombres[voeu.AvisConseil - AVO_Favorable];
    }
  }
  return statistiques;
}

}  // namespace VlmRequeteHttpConseilDeClasse

void TRequeteHttpConseilDeClasse::Traiter(TypeParametresHttpConsultation& AParametres) {
  const IXMLNode& parametres = AParametres.NoeudParametres;
  const uint32_t eleve = XmlLecture::Article(*FXmlDonnee->FEleve, parametres, u"Eleve").value_or(0);
  uint32_t periode = 0;
  TypeChoixNotation choix = TypeChoixNotation::TousLesDevoirs;
  FXmlDonnee->FPeriodeNotation->GetNumeroEtGenre(periode, choix, parametres, u"Periode");
  // The council is that of one marking period: a whole year or a range of
  // dates has none.
  if (eleve == 0 || periode == 0 || !FBaseXiVlm->XiPeriodeNotation()->ArticleExiste(periode) ||
      (choix != TypeChoixNotation::NotationParDefaut && choix != TypeChoixNotation::ParPeriode))
    return;

  // The selection, with its marking kind, is given back whatever happens.
  VlmPeriodeNotation::TGardeSelection selection;
  VlmPeriodeNotation::SelectionnerPeriode(choix, periode);
  TUtilitaireHttpBulletinEtReleve& bulletins = *Utilitaires()->UtilitaireBulletinEtReleve();

  // A family sees only the councils of the pupil's own classes, that of the
  // class where he has an average for the period when he changed class.
  const uint32_t classe = bulletins.ClasseDuDocument(
      eleve, XmlLecture::Article(*FXmlDonnee->FClasse, parametres, u"Classe").value_or(0),
      AParametres.GenreEspace == Espace_Professeur);
  if (classe == 0) return;

  // Put back in the reverse order: class, pupil, period.
  TGardeCurseurSurArticle courantPeriode(FBaseXiVlm->XiPeriodeNotation(), periode);
  TGardeCurseurSurArticle courantEleve(FBaseXiVlm->XiEleve(), eleve);
  TGardeCurseurSurArticle courantClasse(FBaseXiVlm->XiClasse(), classe);
  VlmPeriodeNotation::Selection().GenreNotationSelection = FBaseXiVlm->XiClasse()->GetGenreNotation(classe);

  TXiRelationPeriodeNotationClasse* relations = FBaseXiVlm->XiRelationPeriodeNotationClasse();
  const uint32_t maquette = relations->NumeroBulletin(classe, periode);
  TypeRelationPeriodeNotationClasse relation;
  const bool avecRelation = relations->TryLireArticle(relations->NumeroRelation(classe, periode), relation);
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  // The council report is published with the report card: not before the
  // school publishes it, whatever period the request names.
  if (!Utilitaires()->UtilitaireListePeriodesNotation()->EstPublie(periode, classe, false)) {
    produit.CreerString(AParametres.Noeud, u"Message", LoadResString(VlmHttpAucunConseilDeClassePublie));
    return;
  }
  const TDateTime aujourdhui = std::floor(FBaseXiVlm->ParametresAnnee()->BornerDate(0));
  if (aujourdhui < std::floor(relation.DatePublicationBulletin)) {
    produit.CreerString(AParametres.Noeud, u"Message",
                        Format(LoadResString(VlmHttpConseilPublieLe),
                               {FormatDateTime(u"dd/mm/yy", relation.DatePublicationBulletin)}));
    return;
  }

  FXmlDonnee->FClasse->CreerNoeud(AParametres.Noeud, u"Classe", classe, -1, u"", false, true);
  if (avecRelation && relation.DateConseilSaisie != 0)
    produit.CreerDateTime(AParametres.Noeud, u"Date", relation.DateConseilSaisie, true);

  TypeBulletin bulletin;
  const bool avecBulletin = maquette != 0 && FBaseXiVlm->XiBulletin()->TryLireArticle(maquette, bulletin);
  const TBulletinConseil::TypeParametresAffichageMaquette affichage =
      AffichageDuConseil(avecBulletin ? &bulletin : nullptr);
  TypeListeCardinal listeBulletins;
  if (maquette != 0) listeBulletins.Ajouter(maquette);
  bulletins.AjouterParametresAffichage(AParametres.Noeud, listeBulletins, classe, affichage);

  const TParametresImpression& options = *FBaseXiVlm->ParametresImpression();
  const TBulletinConseil::TypeTabParametresAffichageImpression impression = {
      TRequeteHttpBulletins::Impression(options.GetOptionsServiceBulletin(), options.GetImprimerAnnotationBulletin()),
      TRequeteHttpBulletins::Impression(options.GetOptionsSousServiceBulletin(), options.GetImprimerAnnotationBulletin())};
  const IXMLNode services = produit.CreerNoeud(AParametres.Noeud, u"ListeServices", -1, u"");
  bulletins.AjouterServices(services, eleve, impression, affichage, AParametres.GenreEspace, periode,
                            AParametres.NumeroUtilisateur, 0, maquette, classe);

  // The class's own general appreciation (rank 1, no pupil, no service).
  const IXMLNode appreciations = produit.CreerNoeud(AParametres.Noeud, u"ListeAppreciations", -1, u"");
  bulletins.AjouterAppreciation(appreciations, 1, classe, 0, 0);
  produit.CreerString(appreciations.DernierEnfant(), u"Intitule",
                      LoadResString(VlmHttpAppreciationGeneraleProfesseurPrincipal));

  const TypePeriodeNotationCalcul& record = VlmPeriodeNotation::PeriodeNotationCalcul();
  TypeEnsembleCardinal ensemble;
  FBaseXiVlm->RequetesEleve()->ElevesDeClasse(classe, ensemble, record.DateDebutNotation, record.DateFinNotation);
  std::vector<uint32_t> eleves;
  for (int32_t i = 0; i < ensemble.Count(); ++i) eleves.push_back(ensemble.Element(i));
  const VlmRequeteHttpConseilDeClasse::TypeStatistiquesConseil statistiques =
      VlmRequeteHttpConseilDeClasse::CalculerStatistiques(FBaseXiVlm, eleves, periode, maquette);

  const IXMLNode mentions = produit.CreerNoeud(AParametres.Noeud, u"ListeMentions", -1, u"");
  // In the mentions' own order, that of their labels.
  TDynArray<uint32_t> ordreMentions;
  FBaseXiVlm->XiMention()->FIndexLibelle->GetNumeros(ordreMentions);
  for (const uint32_t mention : ordreMentions) {
    const auto compte = statistiques.Mentions.find(mention);
    if (compte == statistiques.Mentions.end()) continue;
    const IXMLNode noeud = FXmlDonnee->FMention->CreerNoeud(mentions, u"Mention", mention, -1, u"", false, true);
    produit.CreerCardinal(noeud, u"Nombre", compte->second);
  }
  const IXMLNode orientations = produit.CreerNoeud(AParametres.Noeud, u"ListeOrientations", -1, u"");
  for (const auto& [orientation, avis] : statistiques.Orientations) {
    const IXMLNode noeud =
        FXmlDonnee->FOrientation->CreerNoeud(orientations, u"Orientation", orientation, -1, u"", false, true);
    for (const uint32_t nombre : avis.Nombres) produit.CreerCardinal(noeud, u"Nombre", nombre);
  }

  bulletins.AjouterGeneral(AParametres.Noeud, affichage, maquette, classe, eleve);
}
