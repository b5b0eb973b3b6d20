#include "pages/VlmRequeteHttpBulletins.h"

#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/VlmEleve.h"
#include "domain/VlmOrientationEleve.h"
#include "domain/VlmPeriodeNotation.h"
#include "pages/ListeUtilitaires.h"
#include "pages/RessourcesPages.h"
#include "pages/RessourcesServicesEtBulletins.h"
#include "pages/UtilitaireDivers.h"
#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"
#include "pages/VlmUtilitaireHttpListePeriodesNotation.h"
#include "platform/DateHeure.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "queries/RequetesVisuVlm_Competence.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/Requetes_Autorisation.h"
#include "queries/Requetes_Eleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Impression.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_Mention.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"
#include "tables/forecast/TableTrv_Specialite.h"
#include "tables/forecast/Type_AvisOrientation.h"
#include "web/TypeGenreEspace.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"

MK_DEFINIR_CLASSE(TRequeteHttpBulletins, TRequeteHttpConsultation, nullptr)

namespace {

using TBulletin = TUtilitaireHttpBulletinEtReleve;

// The general appreciations in the order the report card shows them: the
// mention, the school-life entry, then entries 0 to 5.
constexpr TypeAppreciationGenerale cOrdreAppreciationsGenerales[] = {
    AG_Mention, AG_CPE, AG_Assiduite, AG_Autonomie, AG_Globale, AG_Commentaire1, AG_Commentaire2, AG_Commentaire3};

}  // namespace

// ------------------------------------------------------------ the request

void TRequeteHttpBulletins::Traiter(TypeParametresHttpConsultation& AParametres) {
  const IXMLNode& parametres = AParametres.NoeudParametres;
  const uint32_t eleve = XmlLecture::Article(*FXmlDonnee->FEleve, parametres, u"Eleve").value_or(0);
  const uint32_t classe = XmlLecture::Article(*FXmlDonnee->FClasse, parametres, u"Classe").value_or(0);
  uint32_t periode = 0;
  TypeChoixNotation choix = TypeChoixNotation::TousLesDevoirs;
  if (!FXmlDonnee->FPeriodeNotation->GetNumeroEtGenre(periode, choix, parametres, u"Periode")) return;
  if (periode == 0 || !FBaseXiVlm->XiPeriodeNotation()->ArticleExiste(periode)) return;
  if (choix != TypeChoixNotation::NotationParDefaut && choix != TypeChoixNotation::ParPeriode) return;
  AjouterAvecSelection(AParametres, eleve, periode, choix, classe);
}

void TRequeteHttpBulletins::AjouterAvecSelection(TypeParametresHttpConsultation& AParametres, uint32_t AEleve,
                                                 uint32_t APeriode, TypeChoixNotation AChoix, uint32_t AClasse) {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TUtilitaireHttpBulletinEtReleve* builder = FUtilitaires->UtilitaireBulletinEtReleve();
  TXiPeriodeNotation* periodes = FBaseXiVlm->XiPeriodeNotation();
  const bool espaceProfesseur = AParametres.GenreEspace == Espace_Professeur;

  // Declared in this order, the guards end as the documents ask: the
  // teacher reset to none, then the class's, pupil's and period's cursors,
  // then the selection.
  VlmPeriodeNotation::TGardeSelection selection;
  TGardeCurseur gardePeriode(periodes);
  TGardeCurseur gardeEleve(FBaseXiVlm->XiEleve());
  TGardeCurseur gardeClasse(FBaseXiVlm->XiClasse());
  // None afterwards, whatever the way out: the next request, of any user,
  // must not run as this one.
  const VlmEleve::TGardeProfesseurCourant professeur(espaceProfesseur ? AParametres.NumeroUtilisateur : 0, false);
  VlmPeriodeNotation::SelectionnerPeriode(AChoix, APeriode);
  // Every line reads the averages of the whole class in its service (class
  // average, extremes, rank) and the general averages read them again: each
  // is computed once, and served again to the next requests until a base
  // changes.
  const ServiceTrv_RelationPeriodeNotationService::TMemoMoyennes memoMoyennes;

  utilitaire.CreerBoolean(AParametres.Noeud, u"Editable", espaceProfesseur);
  const uint32_t classe = builder->ClasseDuDocument(AEleve, AClasse, espaceProfesseur);

  if (periodes->GestionCourant() != nullptr) periodes->GestionCourant()->Acceder(APeriode);
  if (AEleve != 0 && FBaseXiVlm->XiEleve()->GestionCourant() != nullptr)
    FBaseXiVlm->XiEleve()->GestionCourant()->Acceder(AEleve);
  if (classe != 0 && FBaseXiVlm->XiClasse()->GestionCourant() != nullptr)
    FBaseXiVlm->XiClasse()->GestionCourant()->Acceder(classe);
  if (classe != 0)
    VlmPeriodeNotation::Selection().GenreNotationSelection = FBaseXiVlm->XiClasse()->GetGenreNotation(classe);
  AjouterDocument(AParametres, TypeDocument{AEleve, APeriode, AChoix, classe});
}

void TRequeteHttpBulletins::AjouterDocument(TypeParametresHttpConsultation& AParametres,
                                            const TypeDocument& ADocument) {
  if (AnnoncerPublication(AParametres, ADocument, false, VlmHttpBulletinPublieLe)) return;
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TUtilitaireHttpBulletinEtReleve* builder = FUtilitaires->UtilitaireBulletinEtReleve();
  const uint32_t classe = ADocument.Classe;
  const uint32_t numeroBulletin = FBaseXiVlm->XiRelationPeriodeNotationClasse()->NumeroBulletin(classe, ADocument.Periode);
  // A missing report card raises, which the page frame turns into a message.
  TypeBulletin b;
  FBaseXiVlm->XiBulletin()->LireArticle(numeroBulletin, b);

  const uint32_t numeroPeriode = NumeroPeriodePredefinie(ADocument.Periode);
  const int32_t intitulesPeriodes = builder->NombreIntitulesPeriodes(classe);
  TBulletin::TypeParametresAffichageMaquette d;
  d.PourEleve = true;
  d.AvecBulletin_VolumeHoraire = b.AfficherVolumeHoraire;
  d.AvecBulletin_Coefficient = b.AfficherCoefficient;
  d.AvecBulletin_NombreDevoirs = b.AfficherNombreDevoirs;
  d.AvecBulletin_Evolution =
      b.EvolutionEleve.Affiche && (numeroPeriode == 2 || numeroPeriode == 3 || numeroPeriode == 5);
  d.AvecBulletin_ClassementEleve = b.AfficherClassementEleve;
  d.AvecBulletin_MoyenneAnnuelle = b.AfficherMoyenneAnnuelle && (numeroPeriode == 3 || numeroPeriode == 5);
  d.AvecBulletin_MoyennePeriode = b.AfficherRappelMoyenne && intitulesPeriodes > 0;
  d.AvecBulletin_NombrePointsEleve = b.AfficherNbPointsEleve;
  d.AvecBulletin_NombreNotesEntre = false;
  d.AvecBulletin_MoyenneEleve = b.AfficherMoyenneEleve;
  d.AvecBulletin_MoyenneClasse = b.AfficherMoyenneClasse;
  d.AvecBulletin_MoyenneInfEtSup = b.AfficherMoyenneInfSup;
  d.AvecBulletin_ECTS = b.AfficherECTS;
  d.AvecMoyenneGenerale = b.AfficherMoyenneGenerale;
  d.AvecAppreciationBulletin = true;
  d.DebAppreciation = 1;
  d.FinAppreciation = 3;
  for (const TypeIntituleBulletin& colonne : b.Appreciations)
    if (colonne.Affiche) ++d.NombreAppreciations;
  d.NombreMoyennesPeriodes =
      b.AfficherRappelMoyenne && intitulesPeriodes > 0 ? static_cast<uint32_t>(intitulesPeriodes) : 0;

  const TParametresImpression& impression = *FBaseXiVlm->ParametresImpression();
  const bool annotation = impression.GetImprimerAnnotationBulletin();
  const TBulletin::TypeTabParametresAffichageImpression tabImpression{
      Impression(impression.GetOptionsServiceBulletin(), annotation),
      Impression(impression.GetOptionsSousServiceBulletin(), annotation)};

  const IXMLNode& reponse = AParametres.Noeud;
  TypeListeCardinal bulletins;
  bulletins.Ajouter(numeroBulletin);
  AjouterClasseEtServices(AParametres, ADocument, bulletins, d, tabImpression, 0);
  AjouterAppreciations(reponse, AParametres, b, ADocument.Eleve, ADocument.Periode, classe);
  FUtilitaires->UtilitaireDivers()->AjouterMentions(reponse);
  AjouterAttestations(reponse, b, ADocument.Eleve);
  if (b.AfficherResponsable) utilitaire.CreerString(reponse, u"Signataire", b.NomSignataire);
  AjouterOrientations(reponse, b, ADocument.Eleve, ADocument.Periode);
  if (ADocument.Choix == TypeChoixNotation::NotationParDefaut) AjouterPaliers(reponse, b, ADocument.Eleve);
  builder->AjouterListeAbsences(reponse, ADocument.Eleve, b.ParamAffSanctions.AfficherTotal,
                                b.ParamAffPunitions.AfficherTotal, b.AfficherRetards_Pied,
                                b.AfficherHCoursManquees_Pied, b.AfficherAbsencesInjustifiees_Pied,
                                b.AfficherAbsences_Pied, classe);
  builder->AjouterGeneral(reponse, d, numeroBulletin, classe, ADocument.Eleve);
}

bool TRequeteHttpBulletins::AnnoncerPublication(const TypeParametresHttpConsultation& AParametres,
                                                const TypeDocument& ADocument, bool AReleve,
                                                const TResourceString& AMessage) const {
  if (AParametres.GenreEspace == Espace_Professeur) return false;
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  // Whatever period the request names: the family's tabs offer only the
  // published ones, and a date passed does not publish what the school
  // keeps back.
  if (!FUtilitaires->UtilitaireListePeriodesNotation()->EstPublie(ADocument.Periode, ADocument.Classe, AReleve)) {
    utilitaire.CreerString(AParametres.Noeud, u"Message",
                           LoadResString(AReleve ? VlmHttpAucunRelevePublie : VlmHttpAucunBulletinPublie));
    return true;
  }
  const TDateTime publication =
      FUtilitaires->UtilitaireListePeriodesNotation()->DatePublication(ADocument.Periode, ADocument.Classe, AReleve);
  if (!(FBaseXiVlm->ParametresAnnee()->BornerDate(Date()) < publication)) return false;
  utilitaire.CreerString(AParametres.Noeud, u"Message",
                         Format(LoadResString(AMessage), {FormatDateTime(u"dd/mm/yy", publication)}));
  return true;
}

void TRequeteHttpBulletins::AjouterClasseEtServices(
    const TypeParametresHttpConsultation& AParametres, const TypeDocument& ADocument,
    const TypeListeCardinal& ABulletins, const TUtilitaireHttpBulletinEtReleve::TypeParametresAffichageMaquette& AAffichage,
    const TUtilitaireHttpBulletinEtReleve::TypeTabParametresAffichageImpression& AImpression,
    uint32_t AMaquetteReleve) const {
  TUtilitaireHttpBulletinEtReleve* builder = FUtilitaires->UtilitaireBulletinEtReleve();
  const IXMLNode& reponse = AParametres.Noeud;
  FXmlDonnee->FClasse->CreerNoeud(reponse, u"Classe", ADocument.Classe, -1, u"", false, true);
  builder->AjouterParametresAffichage(reponse, ABulletins, ADocument.Classe, AAffichage);
  const IXMLNode services = FXmlDonnee->Utilitaire()->CreerNoeud(reponse, u"ListeServices", -1, u"");
  builder->AjouterServices(services, ADocument.Eleve, AImpression, AAffichage, AParametres.GenreEspace,
                           ADocument.Periode, AParametres.NumeroUtilisateur, AMaquetteReleve,
                           ABulletins.Count() > 0 ? ABulletins.Element(0) : 0, ADocument.Classe);
}

TUtilitaireHttpBulletinEtReleve::TypeParametresAffichageImpression TRequeteHttpBulletins::Impression(
    const TypeOptionsImpressionServiceBulletin& AOptions, bool AAnnotation) {
  TUtilitaireHttpBulletinEtReleve::TypeParametresAffichageImpression p;
  p.AvecService_DevoirAbsent = AOptions.Contient(OISB_Absent);
  p.AvecService_DevoirNonNote = AOptions.Contient(OISB_NonNote);
  p.AvecService_DevoirDispense = AOptions.Contient(OISB_Dispense);
  p.AvecService_DevoirInapte = AOptions.Contient(OISB_Inapte);
  p.AvecService_DevoirNonRendu = AOptions.Contient(OISB_NonRendu);
  p.AvecService_SansNotation = AOptions.Contient(OISB_AucuneNotation);
  p.AvecService_SansDevoir = AOptions.Contient(OISB_SansDevoir);
  p.AvecService_CoefficientNul = AOptions.Contient(OISB_CoeffNul);
  p.AvecService_SansAppreciation = AOptions.Contient(OISB_SansAppreciation);
  p.AvecMoyenne_Annotation = AAnnotation;
  return p;
}


uint32_t TRequeteHttpBulletins::NumeroPeriodePredefinie(uint32_t APeriode) const {
  TXiPeriodeNotation* periodes = FBaseXiVlm->XiPeriodeNotation();
  if (APeriode == 0 || !periodes->EstPeriodePredefinie(APeriode)) return 0;
  return static_cast<uint32_t>(periodes->GenrePeriodePredefinie(APeriode)) + 1;
}

// ------------------------------------------------------------ general appreciations

void TRequeteHttpBulletins::AjouterAppreciations(const IXMLNode& APere,
                                                 const TypeParametresHttpConsultation& AParametres,
                                                 const TypeBulletin& ABulletin, uint32_t AEleve, uint32_t APeriode,
                                                 uint32_t AClasse) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const IXMLNode liste = utilitaire.CreerNoeud(APere, u"ListeAppreciations", -1, u"");
  if (AParametres.GenreEspace == Espace_Professeur) {
    const uint32_t professeur = AParametres.NumeroUtilisateur;
    utilitaire.CreerBoolean(liste, u"Editable",
                            FBaseXiVlm->RequetesAutorisation()->ProfesseurSaisieAppGenerale(professeur) &&
                                FBaseXiVlm->XiClasse()->EstProfesseurPrincipal(AClasse, professeur, 0));
    utilitaire.CreerBoolean(liste, u"Cloture",
                            FBaseXiVlm->XiRelationPeriodeNotationClasse()->AppreciationsCloturees(APeriode, AClasse));
  } else {
    utilitaire.CreerBoolean(liste, u"Editable", false);
  }
  TXiAppreciation* appreciations = FBaseXiVlm->XiAppreciation();
  for (const TypeAppreciationGenerale entree : cOrdreAppreciationsGenerales) {
    const TypeIntituleBulletin& intitule = ABulletin.AppreciationsGenerales[entree];
    if (!intitule.Affiche) continue;
    IXMLNode noeud;
    if (entree == AG_Mention) {
      TXiRelationPeriodeNotationEleve* liens = FBaseXiVlm->XiRelationPeriodeNotationEleve();
      TypeRelationPeriodeNotationEleve lien;
      const uint32_t numeroLien = liens->NumeroRelation(AEleve, APeriode);
      uint32_t mention = 0;
      if (numeroLien != 0 && liens->TryLireArticle(numeroLien, lien)) mention = lien.NumeroMention;
      TypeMention ligne;
      const Chaine libelle =
          mention != 0 && FBaseXiVlm->XiMention()->TryLireArticle(mention, ligne) ? ligne.Libelle : Chaine();
      noeud = FXmlDonnee->FMention->CreerNoeud(liste, u"Appreciation", mention, VlmUtilitaireHttpBulletinEtReleve::cGenreAppreciationMention, libelle, false, true);
    } else {
      const uint32_t rang = static_cast<uint32_t>(entree) + 1;
      const uint32_t numero = appreciations->NumeroAppreciation(AEleve, AClasse, 0, APeriode, rang);
      TypeAppreciation appreciation;
      const bool existe = numero != 0 && appreciations->TryLireArticle(numero, appreciation);
      noeud = FXmlDonnee->FAppreciation->CreerNoeud(liste, u"Appreciation", existe ? numero : 0,
                                                    static_cast<int32_t>(rang), existe ? appreciation.Intitule : Chaine(),
                                                    false, true);
    }
    utilitaire.CreerString(noeud, u"Intitule", intitule.IntituleBulletin);
  }
}

// ------------------------------------------------------------ attestations

void TRequeteHttpBulletins::AjouterAttestations(const IXMLNode& APere, const TypeBulletin& ABulletin,
                                                uint32_t AEleve) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  IXMLNode liste;
  const auto attestation = [&](const Chaine& ATitre, const Chaine& AIntitule) {
    if (!liste) liste = utilitaire.CreerNoeud(APere, u"ListeAttestations", -1, u"");
    const IXMLNode noeud = utilitaire.CreerNoeud(liste, u"Attestation", -1, ATitre);
    utilitaire.CreerString(noeud, u"Intitule", AIntitule);
  };
  if (ABulletin.B2I.Affiche) {
    TXiPilierDeCompetence* piliers = FBaseXiVlm->XiPilierDeCompetence();
    TXiRelationElevePilierDeCompetence* validations = FBaseXiVlm->XiRelationElevePilierDeCompetence();
    TRequetesVisuCompetence* visu = FBaseXiVlm->RequetesVisuCompetence();
    const uint32_t infcom = piliers->GetPilierINFCOM();
    const uint32_t classe = FBaseXiVlm->RequetesEleve()->DerniereClasseDEleveSurAnnee(AEleve);
    Chaine texte;
    if (infcom != 0 && classe != 0) {
      TXiRelationClassePilierDeCompetence* liensClasse = FBaseXiVlm->XiRelationClassePilierDeCompetence();
      const TypeListeCardinal liens = liensClasse->NumerosRelationsDeClasseEtPilier(classe, infcom);
      for (int32_t i = 0; i < liens.Count(); ++i) {
        TypeRelationClassePilierDeCompetence lien;
        if (!liensClasse->TryLireArticle(liens.Element(i), lien)) continue;
        const uint32_t validation = validations->NumeroRelation(AEleve, infcom, lien.NumeroPalier, 0);
        TypeRelationElevePilierDeCompetence ligne;
        if (validation == 0 || !validations->TryLireArticle(validation, ligne)) continue;
        texte += visu->LibelleNiveauDAcquisition(ligne.NumeroNiveauDAcquisition, true);
        if (!texte.empty()) texte += u" (" + visu->LibellePalier(lien.NumeroPalier, false) + u") ";
      }
    }
    attestation(ABulletin.B2I.IntituleBulletin, texte);
  }
  if (ABulletin.ASSR.Affiche)
    attestation(ABulletin.ASSR.IntituleBulletin, FBaseXiVlm->RequetesVisuEleve()->TexteASSR(AEleve));
  if (ABulletin.AFPS.Affiche)
    attestation(ABulletin.AFPS.IntituleBulletin, FBaseXiVlm->RequetesVisuEleve()->TextePSC1(AEleve));
}

// ------------------------------------------------------------ orientations

void TRequeteHttpBulletins::AjouterOrientations(const IXMLNode& APere, const TypeBulletin& ABulletin,
                                                uint32_t AEleve, uint32_t APeriode) const {
  static const TResourceString* const kLibelles[7] = {
      nullptr, &VlmHttpOrientationDemandeFamille, &VlmHttpOrientationDemandeFamille, &VlmHttpOrientationAvisConseil,
      &VlmHttpOrientationDecision, &VlmHttpOrientationDecisionDefinitive, &VlmHttpOrientationEffective};
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TXiOrientationEleve* orientations = FBaseXiVlm->XiOrientationEleve();
  IXMLNode liste;
  for (int32_t g = 0; g < 7; ++g) {
    const auto genre = static_cast<TypeGenreOrientation>(g);
    if (!ABulletin.OrientationVisible[genre] || !VlmOrientationEleve::EstPeriodeDuGenreOrientation(APeriode, genre))
      continue;
    if (!liste) liste = utilitaire.CreerNoeud(APere, u"ListeOrientations", -1, u"");
    const IXMLNode noeud =
        utilitaire.CreerNoeud(liste, u"Orientation", -1, kLibelles[g] != nullptr ? LoadResString(*kLibelles[g]) : u"");
    const bool complete = genre != CO_DecisionConseil || ABulletin.AfficherOrientationComplete;
    for (uint32_t ordre = 1; ordre <= 4; ++ordre) {
      const uint32_t numero = orientations->NumeroOrientationEleve(AEleve, genre, ordre);
      TypeOrientationEleve ligne;
      if (numero == 0 || !orientations->TryLireArticle(numero, ligne)) continue;
      TypeOrientation orientation;
      Chaine texte;
      if (ligne.NumeroOrientation != 0 && FBaseXiVlm->XiOrientation()->TryLireArticle(ligne.NumeroOrientation, orientation))
        texte = orientation.Libelle;
      if (complete) {
        TypeSpecialite specialite;
        if (ligne.NumeroSpecialite != 0 &&
            FBaseXiVlm->XiSpecialite()->TryLireArticle(ligne.NumeroSpecialite, specialite) &&
            !specialite.Libelle.empty())
          texte += u" - " + specialite.Libelle;
        const Chaine option = ServiceTrv_Option::LibelleOption(FBaseXiVlm, ligne.NumeroOption);
        if (!option.empty()) texte += u" - " + option;
      }
      if (ligne.AvisConseil != AVO_Aucun) texte += u" - " + LibellesAvisOrientation(ligne.AvisConseil);
      if (!ligne.Commentaire.empty()) texte += u" (" + ligne.Commentaire + u")";
      utilitaire.CreerString(noeud, u"Intitule", texte);
    }
  }
}

// ------------------------------------------------------------ competence levels

void TRequeteHttpBulletins::AjouterPaliers(const IXMLNode& APere, const TypeBulletin& ABulletin,
                                           uint32_t AEleve) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TXiRelationElevePilierDeCompetence* validations = FBaseXiVlm->XiRelationElevePilierDeCompetence();
  const IXMLNode liste = utilitaire.CreerNoeud(APere, u"ListePaliers", -1, u"");
  const TypeListeCardinal numeros = validations->NumerosRelationsDEleve(AEleve);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    TypeRelationElevePilierDeCompetence validation;
    if (!validations->TryLireArticle(numeros.Element(i), validation)) continue;
    const IXMLNode palier =
        FXmlDonnee->FPalier->CreerNoeud(liste, u"Palier", validation.NumeroPalier, -1, u"", false, false);
    const TypePilierDeCompetenceEnGenre genre =
        TPilierDeCompetence::GetTypePilierDeCompetence(FBaseXiVlm, validation.NumeroPilierDeCompetence);
    if (!ABulletin.AffichageCompetence.AfficherPilier[genre]) continue;
    const IXMLNode pilier = FXmlDonnee->FPilierDeCompetence->CreerNoeud(
        palier, u"Pilier", validation.NumeroPilierDeCompetence, -1, u"", true, true);
    if (validation.NumeroService != 0)
      FXmlDonnee->FService->CreerNoeud(pilier, u"Service", validation.NumeroService, -1, u"", false, true);
    if (FBaseXiVlm->XiNiveauDAcquisition()->EstNiveauDate(validation.NumeroNiveauDAcquisition))
      utilitaire.CreerDateTime(pilier, u"Date", validation.Date, true);
  }
}

// ------------------------------------------------------------ domain helpers

Chaine ServiceTrv_Option::LibelleOption(TBaseXiVlm* ABase, uint32_t AOption) {
  TXiOption* options = ABase->XiOption();
  if (AOption == 0 || !options->ArticleExiste(AOption)) return Chaine();
  const TGardeCurseurSurArticle garde(options, AOption);
  TypeOption option;
  options->LireArticle(AOption, option);
  Chaine texte = option.Option1;
  if (!option.Option2.empty()) {
    texte += u" - " + option.Option2;
    if (!option.Option3.empty()) texte += u" - " + option.Option3;
  }
  return texte;
}

TypePilierDeCompetenceEnGenre TPilierDeCompetence::GetTypePilierDeCompetence(TBaseXiVlm* ABase, uint32_t APilier) {
  TXiPilierDeCompetence* piliers = ABase->XiPilierDeCompetence();
  if (APilier == 0 || !piliers->ArticleExiste(APilier)) return PC_CompetencesPersonnalisees;
  if (piliers->EstPilierLVE(APilier)) return PC_Languevivanteetrangere;
  if (piliers->EstPilierLANGFRANC(APilier)) return PC_Languefrancaise;
  if (piliers->EstPilierMATH(APilier)) return PC_Mathematiqueetculturescientique;
  if (piliers->EstPilierINFCOM(APilier)) return PC_Informationetcommunication;
  if (piliers->EstPilierHUMAN(APilier)) return PC_Culturehumaniste;
  if (piliers->EstPilierCIVIQ(APilier)) return PC_Socialeetcivique;
  if (piliers->EstPilierAUTOINI(APilier)) return PC_Autonomieetinitiative;
  return PC_CompetencesPersonnalisees;
}

Chaine TPilierDeCompetence::StrPilierDeCompetenceSelonTypeCompetence(int32_t AGenre) {
  if (AGenre < 0 || AGenre >= cNombrePiliersDeCompetenceEnGenre) return Chaine();
  return LoadResString(*TextesPiliersDeCompetenceEnGenre[AGenre]);
}
