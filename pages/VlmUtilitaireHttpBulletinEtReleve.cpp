#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/ServiceTrv_CoefficientGeneral.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/VlmService.h"
#include "pages/VlmUtilitaireHttpListeServices.h"
#include "platform/Conversions.h"
#include "queries/RequetesVisu_Service.h"
#include "queries/Requetes_Autorisation.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "queries/Requetes_Devoir.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_ServiceNotation.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

namespace VlmUtilitaireHttpBulletinEtReleve {

namespace {

constexpr int32_t cTSLMax = 240;
constexpr int32_t cRGBMax = 255;
constexpr int32_t cTeinteIndefinie = cTSLMax * 2 / 3;  // 160

constexpr TColor cBlanc = 0x00FFFFFF;
constexpr TColor cNoir = 0x00000000;

int32_t Rouge(TColor ACouleur) { return ACouleur & 0xFF; }
int32_t Vert(TColor ACouleur) { return (ACouleur >> 8) & 0xFF; }
int32_t Bleu(TColor ACouleur) { return (ACouleur >> 16) & 0xFF; }

int32_t Borner(int32_t AValeur, int32_t AMin, int32_t AMax) { return std::clamp(AValeur, AMin, AMax); }

// One component on the 0 to 240 scale from the two magic values of the
// dialog's conversion; the hue is read in sixths (40) and thirds (80).
int32_t TeinteVersComposante(int32_t AM1, int32_t AM2, int32_t ATeinte) {
  if (ATeinte < 0) ATeinte += cTSLMax;
  if (ATeinte > cTSLMax) ATeinte -= cTSLMax;
  if (ATeinte < cTSLMax / 6) return AM1 + ((AM2 - AM1) * ATeinte + cTSLMax / 12) / (cTSLMax / 6);
  if (ATeinte < cTSLMax / 2) return AM2;
  if (ATeinte < cTSLMax * 2 / 3)
    return AM1 + ((AM2 - AM1) * (cTSLMax * 2 / 3 - ATeinte) + cTSLMax / 12) / (cTSLMax / 6);
  return AM1;
}

int32_t VersRGB(int32_t AComposante) {
  return Borner((AComposante * cRGBMax + cTSLMax / 2) / cTSLMax, 0, cRGBMax);
}

}  // namespace

void RGBVersTSL(TColor ACouleur, int32_t& ATeinte, int32_t& ASaturation, int32_t& ALuminosite) {
  const int32_t r = Rouge(ACouleur);
  const int32_t v = Vert(ACouleur);
  const int32_t b = Bleu(ACouleur);
  const int32_t max = std::max({r, v, b});
  const int32_t min = std::min({r, v, b});
  ALuminosite = ((max + min) * cTSLMax + cRGBMax) / (2 * cRGBMax);
  if (max == min) {
    ASaturation = 0;
    ATeinte = cTeinteIndefinie;
    return;
  }
  const int32_t ecart = max - min;
  if (ALuminosite <= cTSLMax / 2)
    ASaturation = (ecart * cTSLMax + (max + min) / 2) / (max + min);
  else
    ASaturation = (ecart * cTSLMax + (2 * cRGBMax - max - min) / 2) / (2 * cRGBMax - max - min);
  const int32_t deltaR = ((max - r) * (cTSLMax / 6) + ecart / 2) / ecart;
  const int32_t deltaV = ((max - v) * (cTSLMax / 6) + ecart / 2) / ecart;
  const int32_t deltaB = ((max - b) * (cTSLMax / 6) + ecart / 2) / ecart;
  if (r == max)
    ATeinte = deltaB - deltaV;
  else if (v == max)
    ATeinte = cTSLMax / 3 + deltaR - deltaB;
  else
    ATeinte = cTSLMax * 2 / 3 + deltaV - deltaR;
  if (ATeinte < 0) ATeinte += cTSLMax;
  if (ATeinte > cTSLMax) ATeinte -= cTSLMax;
}

TColor TSLVersRGB(int32_t ATeinte, int32_t ASaturation, int32_t ALuminosite) {
  ATeinte = Borner(ATeinte, 0, cTSLMax);
  ASaturation = Borner(ASaturation, 0, cTSLMax);
  ALuminosite = Borner(ALuminosite, 0, cTSLMax);
  int32_t r = 0;
  int32_t v = 0;
  int32_t b = 0;
  if (ASaturation == 0) {
    r = v = b = VersRGB(ALuminosite);
  } else {
    const int32_t m2 = ALuminosite <= cTSLMax / 2
                           ? (ALuminosite * (cTSLMax + ASaturation) + cTSLMax / 2) / cTSLMax
                           : ALuminosite + ASaturation - (ALuminosite * ASaturation + cTSLMax / 2) / cTSLMax;
    const int32_t m1 = 2 * ALuminosite - m2;
    r = VersRGB(TeinteVersComposante(m1, m2, ATeinte + cTSLMax / 3));
    v = VersRGB(TeinteVersComposante(m1, m2, ATeinte));
    b = VersRGB(TeinteVersComposante(m1, m2, ATeinte - cTSLMax / 3));
  }
  return static_cast<TColor>(r | (v << 8) | (b << 16));
}

TColor CouleurTexteContrastee(TColor ACouleurFond) {
  int32_t teinte = 0;
  int32_t saturation = 0;
  int32_t luminosite = 0;
  RGBVersTSL(ACouleurFond, teinte, saturation, luminosite);
  if (luminosite <= 90 || (luminosite < 161 && teinte > 120)) return cBlanc;
  return cNoir;
}

}  // namespace VlmUtilitaireHttpBulletinEtReleve

// ------------------------------------------------------------ service lines

MK_DEFINIR_CLASSE(TUtilitaireHttpBulletinEtReleve, TConteneurHttp, nullptr)

namespace {

// The base whose assessments outside the teachers' space show before their
// publication date.
constexpr uint32_t cBaseDevoirsToujoursPublies = 61002;

bool EstServicePrincipal(const TypeService& AService) {
  return TableTrv_Service::EstServiceMatiere(AService) && AService.IdentServiceRattachement == 0;
}

bool BooleenDeLigne(const IXMLNode& ANoeud, ChaineVue ANom) { return XmlLecture::Boolean(ANoeud, ANom).value_or(false); }

}  // namespace

TUtilitaireHttpBulletinEtReleve::TUtilitaireHttpBulletinEtReleve(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee,
                                                                 TUtilitaireHttpListeServices* AUtilitaireListeServices,
                                                                 TUtilitaireDivers* AUtilitaireDivers)
    : TConteneurHttp(ABaseXiVlm, AXmlDonnee),
      FUtilitaireListeServices(AUtilitaireListeServices),
      FUtilitaireDivers(AUtilitaireDivers) {}

void TUtilitaireHttpBulletinEtReleve::AjouterParametresAffichage(const IXMLNode& APere,
                                                                 const TypeListeCardinal& ABulletins, uint32_t AClasse,
                                                                 const TypeParametresAffichageMaquette& AParametres) const {
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  const IXMLNode noeud = produit.CreerNoeud(APere, u"ParametresAffichage", -1, u"");
  const TypeParametresAffichageMaquette& p = AParametres;
  produit.CreerBoolean(noeud, u"AvecAppreciationParSousService", p.AvecAppreciationParSousService);
  produit.CreerBoolean(noeud, u"AvecMoyenneGenerale", p.AvecMoyenneGenerale);
  produit.CreerBoolean(noeud, u"AvecVolumeHoraire", p.AvecBulletin_VolumeHoraire);
  produit.CreerBoolean(noeud, u"AvecCoefficient", p.AvecBulletin_Coefficient);
  produit.CreerBoolean(noeud, u"AvecNombreDevoirs", p.AvecBulletin_NombreDevoirs);
  produit.CreerBoolean(noeud, u"AvecEvolution", p.AvecBulletin_Evolution);
  produit.CreerBoolean(noeud, u"AvecClassementEleve", p.AvecBulletin_ClassementEleve);
  produit.CreerBoolean(noeud, u"AvecNombrePointsEleve", p.AvecBulletin_NombrePointsEleve);
  produit.CreerBoolean(noeud, u"AvecNombrePointsEntre", p.AvecBulletin_NombreNotesEntre);
  produit.CreerBoolean(noeud, u"AvecMoyenneEleve", p.AvecBulletin_MoyenneEleve);
  produit.CreerBoolean(noeud, u"AvecMoyenneClasse", p.AvecBulletin_MoyenneClasse);
  produit.CreerBoolean(noeud, u"AvecMoyenneInfSup", p.AvecBulletin_MoyenneInfEtSup);
  produit.CreerBoolean(noeud, u"AvecMoyennePeriode", p.AvecBulletin_MoyennePeriode);
  produit.CreerBoolean(noeud, u"AvecMoyenneAnnuelle", p.AvecBulletin_MoyenneAnnuelle);
  produit.CreerBoolean(noeud, u"AvecECTS", p.AvecBulletin_ECTS);
  produit.CreerCardinal(noeud, u"NombreAppreciations", p.NombreAppreciations);
  produit.CreerCardinal(noeud, u"NombreMoyennesPeriodes", p.NombreMoyennesPeriodes);
  produit.CreerBoolean(noeud, u"AvecDevoirsCommentaire", p.AvecDevoirs_Commentaire);
  produit.CreerBoolean(noeud, u"AvecDevoirsDate", p.AvecDevoirs_Date);
  produit.CreerBoolean(noeud, u"AvecDevoirsCoefficient", p.AvecDevoirs_Coefficient);
  if (p.AvecBulletin_MoyennePeriode) AjouterIntitulesPeriodes(noeud, AClasse);
  if (p.AvecAppreciationBulletin) AjouterIntitulesAppreciations(noeud, ABulletins, true);
  if (p.AvecAppreciationConseilDeClasse) AjouterIntituleConseilDeClasse(noeud);
}

void TUtilitaireHttpBulletinEtReleve::AjouterServices(const IXMLNode& AListeServices, uint32_t AEleve,
                                                      const TypeTabParametresAffichageImpression& AImpression,
                                                      const TypeParametresAffichageMaquette& AParametres,
                                                      TypeGenreEspace AGenreEspace, uint32_t APeriode,
                                                      uint32_t AUtilisateur, uint32_t AMaquetteReleve,
                                                      uint32_t ABulletin, uint32_t AClasse) const {
  const TypePeriodeNotationCalcul& selection = VlmPeriodeNotation::PeriodeNotationCalcul();
  TypeEnsembleCardinal services;
  FBaseXiVlm->RequetesServiceNotation()->ServicesDEleve(AEleve, false, selection.DateDebutNotation,
                                                        selection.DateFinNotation, services);
  TParametresServiceConseilDeClasse parametres;
  parametres.NumeroEleve = AEleve;
  parametres.NumeroBulletin = ABulletin;
  parametres.NumeroMaquetteReleve = AMaquetteReleve;
  parametres.NumeroUtilisateur = AUtilisateur;
  parametres.NumeroPeriodeNotation = APeriode;
  parametres.NumeroClasse = AClasse;
  parametres.GenreEspace = AGenreEspace;
  parametres.ParametresAffichageMaquette = AParametres;
  parametres.TabParametresAffichageImpression = AImpression;
  const TUtilitaireHttpListeServices::TypeEcrivainService ecrivain = [this, &parametres](const IXMLNode& APere,
                                                                                         uint32_t AService) {
    return AjouterLigneService(APere, AService, parametres);
  };
  // The whole year takes every period of the class's marking kind; a period
  // (the class's default one or a named one) only itself.
  uint8_t genrePeriode = 0;
  if (selection.ChoixNotation == TypeChoixNotation::AnneeComplete)
    genrePeriode = 1;
  else if (selection.ChoixNotation == TypeChoixNotation::NotationParDefaut ||
           selection.ChoixNotation == TypeChoixNotation::ParPeriode)
    genrePeriode = 2;
  const TypeGenreNotation genreNotation = FBaseXiVlm->XiClasse()->GetGenreNotation(AClasse);
  for (int32_t i = 0; i < services.Count(); ++i)
    FUtilitaireListeServices->AjouterServiceHierarchise(AListeServices, services.Element(i), ecrivain,
                                                        selection.NumeroPeriodeNotation, genrePeriode, genreNotation);
}

IXMLNode TUtilitaireHttpBulletinEtReleve::AjouterLigneService(const IXMLNode& AConteneur, uint32_t AService,
                                                              const TParametresServiceConseilDeClasse& AParametres) const {
  TypeService service;
  if (!FBaseXiVlm->XiService()->TryLireArticle(AService, service)) return IXMLNode();
  const uint32_t classe = AParametres.NumeroClasse;
  if (service.NumeroClasse != classe) return IXMLNode();
  const TypeParametresAffichageMaquette& d = AParametres.ParametresAffichageMaquette;
  const bool principal = EstServicePrincipal(service);
  const TypeParametresAffichageImpression& q = AParametres.TabParametresAffichageImpression[principal ? 0 : 1];
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();

  TypeMaquetteReleve maquette{};
  const bool avecMaquette = AParametres.NumeroMaquetteReleve != 0 &&
                            FBaseXiVlm->XiMaquetteReleve()->TryLireArticle(AParametres.NumeroMaquetteReleve, maquette);
  TypeOptionsLigneService o;
  if (avecMaquette) {
    o.OrdreDuReleve = !maquette.AppliquerOrdreMatiereBulletin;
    o.AvecMoyenneRegroupement = false;
    o.AvecAppreciationParSousService = false;
    o.AvecMatiere = maquette.AppliquerOrdreMatiereBulletin || service.VisibleDansReleve;
    o.AvecSousMatiere = !maquette.AppliquerOrdreMatiereBulletin || service.AfficherSousMatiere;
    o.AvecMoyenneSousMatiere = true;
    o.AvecMoyennes = true;
    o.AvecProfesseurs = service.AfficherProfResponsable;
    o.AvecTousProfesseurs = service.AfficherToutProfSurLigneResponsable;
    o.AvecLibelleEnseignantSousMatiere = true;
    o.AvecLibelleMatiere = true;
    o.AvecLibelleSousMatiere = true;
  } else {
    o.OrdreDuReleve = false;
    o.AvecMoyenneRegroupement = service.AfficherMoyenneRegroupement;
    o.AvecAppreciationParSousService = service.AppreciationParSousService;
    o.AvecMatiere = true;
    o.AvecSousMatiere = service.AfficherSousMatiere;
    o.AvecMoyenneSousMatiere = service.AfficherMoyenneSousMatiere;
    o.AvecMoyennes = principal || service.AvecMoyenneMatiere;
    o.AvecProfesseurs = service.AfficherProfResponsable;
    o.AvecTousProfesseurs = service.AfficherToutProfSurLigneResponsable;
    o.AvecLibelleEnseignantSousMatiere = service.AfficherProfSousMatiere;
    o.AvecLibelleMatiere = true;
    o.AvecLibelleSousMatiere = service.AfficherMatiereSousService;
  }

  const bool affiche = EstServiceAffiche(AService, AParametres.NumeroEleve, AParametres.TabParametresAffichageImpression,
                                         d, classe);
  const bool espaceProfesseur = AParametres.GenreEspace == Espace_Professeur;
  // Outside the teachers' space a hidden line is not written; teachers see
  // it, marked inactive.
  if (!affiche && !espaceProfesseur) return IXMLNode();

  IXMLNode ligne;
  if (principal) {
    if (!o.AvecMatiere) return IXMLNode();
    ligne = FXmlDonnee->FService->CreerNoeud(AConteneur, u"Service", AService, -1, u"", false, true);
    if (!affiche) produit.SetActif(ligne, u"", false);
    produit.CreerBoolean(ligne, u"AvecMatiere", o.AvecMatiere);
    produit.CreerBoolean(ligne, u"AvecSousMatiere", o.AvecSousMatiere);
    produit.CreerBoolean(ligne, u"AvecAppreciationParSousService", o.AvecAppreciationParSousService);
    produit.CreerBoolean(ligne, u"AvecMoyenneSousMatiere", o.AvecMoyenneSousMatiere);
    produit.CreerBoolean(ligne, u"AvecLibelleEnseignantSousMatiere", o.AvecLibelleEnseignantSousMatiere);
    produit.CreerBoolean(ligne, u"AvecLibelleSousMatiere", o.AvecLibelleSousMatiere);
    produit.CreerBoolean(ligne, u"AvecMoyenneRegroupement", o.AvecMoyenneRegroupement);
    o.AvecProfesseurs = o.AvecProfesseurs || o.AvecTousProfesseurs;
  } else {
    if (!BooleenDeLigne(AConteneur, u"AvecMatiere") || !BooleenDeLigne(AConteneur, u"AvecSousMatiere")) return IXMLNode();
    ligne = FXmlDonnee->FService->CreerNoeud(AConteneur, u"Service", AService, -1, u"", false, true);
    if (!affiche) produit.SetActif(ligne, u"", false);
    o.AvecMoyennes = BooleenDeLigne(AConteneur, u"AvecMoyenneSousMatiere");
    o.AvecProfesseurs = BooleenDeLigne(AConteneur, u"AvecLibelleEnseignantSousMatiere");
    o.AvecLibelleMatiere = BooleenDeLigne(AConteneur, u"AvecLibelleSousMatiere");
  }
  if (espaceProfesseur) {
    produit.CreerBoolean(
        ligne, u"Editable",
        FBaseXiVlm->RequetesAutorisation()->ProfesseurPeutModifierAppreciation(AParametres.NumeroUtilisateur, AService,
                                                                              classe));
    produit.CreerBoolean(
        ligne, u"Cloture",
        FBaseXiVlm->XiRelationPeriodeNotationClasse()->AppreciationsCloturees(AParametres.NumeroPeriodeNotation, classe));
  }

  // The values, each computed only when the line shows it.
  const uint32_t eleve = AParametres.NumeroEleve;
  const TypeNote coefficient = CoefficientService(AService, classe);
  TypeNote moyenneEleve = cNoteIndefinie;
  if (d.AvecBulletin_MoyenneEleve || d.AvecBulletin_NombrePointsEleve || d.AvecBulletin_Evolution)
    moyenneEleve = CalculerMoyenneEleve(AService, eleve, false, classe);
  TypeNote moyenneClasse = cNoteIndefinie;
  uint32_t rang = 0;
  TypeTableauDeNotes moyennesClasse;
  if (d.AvecBulletin_MoyenneClasse || d.AvecBulletin_Evolution || d.AvecBulletin_ClassementEleve ||
      d.AvecBulletin_NombreNotesEntre)
    moyenneClasse = CalculerMoyenneClasse(AService, eleve, &moyennesClasse, rang, true, false, classe);
  TypeNote moyenneAnnuelle = cNoteIndefinie;
  TypeTableauDeNotes moyennesPeriodes;
  if (d.AvecBulletin_MoyenneAnnuelle || d.AvecBulletin_MoyennePeriode) {
    TGardeCurseurSurArticle courantEleve(FBaseXiVlm->XiEleve(), eleve);
    TypeNote brute = cNoteIndefinie;
    ServiceTrv_RelationPeriodeNotationService::CalculerMoyennesAnnuellesDEleve(eleve, AService, 0, classe,
                                                                               &moyennesPeriodes, moyenneAnnuelle, brute);
  }
  uint8_t evolution = 0;
  if (d.AvecBulletin_Evolution) {
    TypeBulletin bulletin{};
    if (AParametres.NumeroBulletin != 0 &&
        FBaseXiVlm->XiBulletin()->TryLireArticle(AParametres.NumeroBulletin, bulletin)) {
      TGardeCurseurSurArticle courantEleve(FBaseXiVlm->XiEleve(), eleve);
      evolution = ServiceTrv_RelationPeriodeNotationService::EvolutionAffichee(AService, classe, moyenneClasse,
                                                                              bulletin.EvolutionEleve, moyenneEleve);
    }
  }

  if (o.AvecProfesseurs)
    for (const uint32_t professeur : TService::GetTableauProfesseursDuService(AService, true))
      FXmlDonnee->FProfesseur->CreerNoeud(ligne, u"Professeur", professeur, -1, u"", false, true);
  if (o.AvecLibelleMatiere)
    FXmlDonnee->FMatiere->CreerNoeud(ligne, u"Matiere", FBaseXiVlm->XiService()->NumeroMatiereDeService(AService), -1,
                                     FBaseXiVlm->RequetesVisuService()->LibelleService(AService), false, true);
  if (o.AvecMoyennes) {
    const TXmlUtilitaireVlm& vlm = *FXmlDonnee->Utilitaire();
    if (d.AvecBulletin_VolumeHoraire && service.VolumeHoraire != 0) {
      const Chaine volume = TService::StrVolumeHoraire(AService);
      if (!volume.empty()) produit.CreerString(ligne, u"VolumeHoraire", volume);
    }
    vlm.CreerNote(ligne, u"Coefficient", coefficient);
    if (d.AvecBulletin_NombreDevoirs) AjouterNombreDevoirs(ligne, AService, d.PourEleve, classe, eleve);
    if (principal && d.AvecBulletin_Evolution) produit.CreerNoeud(ligne, u"Evolution", evolution, u"");
    if (principal && d.AvecBulletin_ClassementEleve) produit.CreerCardinal(ligne, u"ClassementEleve", rang);
    if (principal && d.AvecBulletin_NombrePointsEleve && Type_Note::EstNoteNumerique(moyenneEleve))
      vlm.CreerLongNote(ligne, u"NombrePointsEleve", NombrePoints(moyenneEleve, coefficient));
    if (d.AvecBulletin_MoyenneEleve) AjouterMoyenneEleve(ligne, moyenneEleve, q.AvecMoyenne_Annotation);
    if (d.AvecBulletin_MoyenneClasse) AjouterMoyenneClasse(ligne, moyenneClasse);
    if (d.AvecBulletin_MoyenneInfEtSup) AjouterMoyennesInfSup(ligne, AService, true);
    if (d.AvecBulletin_MoyenneAnnuelle) vlm.CreerNote(ligne, u"MoyenneAnnuelle", moyenneAnnuelle);
    if (d.AvecBulletin_MoyennePeriode)
      for (int32_t i = 1; i <= moyennesPeriodes.NombreTotalNotes; ++i)
        vlm.CreerNote(ligne, u"MoyennePeriode", moyennesPeriodes.Note(i));
    if (d.AvecBulletin_NombreNotesEntre)
      for (const uint32_t nombre : NombresNotesEntre(moyennesClasse))
        produit.CreerCardinal(ligne, u"NombreNotesEntre", nombre);
  }
  if (d.AvecDevoirs) AjouterDevoirs(ligne, AService, d, AParametres.GenreEspace, eleve, classe);
  if (d.AvecAppreciationBulletin)
    AjouterAppreciationsBulletin(ligne, AService, d.FinAppreciation, d.DebAppreciation, AParametres.NumeroBulletin,
                                 classe, eleve);
  if (d.AvecAppreciationReleve)
    AjouterAppreciationsReleve(ligne, AService, d.FinAppreciation, d.DebAppreciation,
                               avecMaquette ? AParametres.NumeroMaquetteReleve : 0, classe, eleve);
  if (d.AvecAppreciationConseilDeClasse) AjouterAppreciationConseilDeClasse(ligne, AService, classe);
  if (d.AvecBulletin_ECTS) AjouterECTS(ligne, AService, AParametres.NumeroPeriodeNotation, eleve);

  if (o.OrdreDuReleve) {
    produit.CreerCardinal(ligne, u"OrdreRegroupement", service.OrdreDansReleve);
    produit.CreerCardinal(ligne, u"OrdreDansRegroupement", 0);
  } else {
    uint32_t ordre = 0;
    uint32_t ordreDans = 0;
    uint32_t surMatiere = 0;
    if (FBaseXiVlm->XiService()->GetRegroupementDeService(AService, ordre, ordreDans, surMatiere) &&
        (surMatiere != 0 || ordre != 0 || ordreDans != 0)) {
      if (surMatiere != 0)
        FXmlDonnee->FSurMatiere->CreerNoeud(ligne, u"SurMatiere", surMatiere, -1, u"", false, true);
      // Order 0 sorts the grouping after every numbered one.
      produit.CreerCardinal(ligne, u"OrdreRegroupement", ordre == 0 ? 100 : ordre);
      produit.CreerCardinal(ligne, u"OrdreDansRegroupement", ordreDans);
    }
  }
  return ligne;
}

bool TUtilitaireHttpBulletinEtReleve::EstServiceAffiche(uint32_t AService, uint32_t AEleve,
                                                        const TypeTabParametresAffichageImpression& AImpression,
                                                        const TypeParametresAffichageMaquette& AParametres,
                                                        uint32_t AClasse) const {
  TypeService service;
  if (!FBaseXiVlm->XiService()->TryLireArticle(AService, service)) return false;
  const TypeParametresAffichageImpression& q = AImpression[EstServicePrincipal(service) ? 0 : 1];
  TXiDevoir* devoirs = FBaseXiVlm->XiDevoir();
  TXiNoteDEleve* notes = FBaseXiVlm->XiNoteDEleve();
  TRequetesServiceNotation* requetes = FBaseXiVlm->RequetesServiceNotation();
  TypeEnsembleCardinal numeros;
  FBaseXiVlm->RequetesDevoir()->DevoirsDeService(AService, 0, TypeEnsembleCardinal(), numeros);
  bool compte = false;
  bool notesTrouvees = false;
  for (int32_t i = 0; i < numeros.Count() && !notesTrouvees; ++i) {
    const uint32_t numero = numeros.Element(i);
    TypeDevoir devoir;
    if (!devoirs->TryLireArticle(numero, devoir)) continue;
    const uint32_t classe = FBaseXiVlm->RequetesEleve()->ClasseDEleveALaDate(AEleve, devoir.DateDevoir);
    if (!VlmPeriodeNotation::DevoirRetenu(numero, &classe, devoir.DateDevoir) ||
        !requetes->EstEleveDuService(AEleve, AService, classe, devoir.DateDevoir))
      continue;
    compte = true;
    TypeNoteDEleve note;
    if (!notes->TryLireArticle(notes->NumeroNote(numero, AEleve), note)) {
      notesTrouvees = q.AvecService_SansNotation;
      continue;
    }
    switch (note.Note) {
      case cNoteAbsent: notesTrouvees = q.AvecService_DevoirAbsent; break;
      case cNoteNonNote: notesTrouvees = q.AvecService_DevoirNonNote; break;
      case cNoteDispense: notesTrouvees = q.AvecService_DevoirDispense; break;
      case cNoteInapte: notesTrouvees = q.AvecService_DevoirInapte; break;
      case cNoteNonRendu: notesTrouvees = q.AvecService_DevoirNonRendu; break;
      default: notesTrouvees = true; break;
    }
  }
  if (!compte) notesTrouvees = q.AvecService_SansDevoir;
  if (!notesTrouvees) return false;
  if (CoefficientService(AService, AClasse) == 0 && !q.AvecService_CoefficientNul) return false;
  if (q.AvecService_SansAppreciation) return true;
  const uint32_t periode = VlmPeriodeNotation::PeriodeNotationCalcul().NumeroPeriodeNotation;
  for (uint32_t rang = AParametres.DebAppreciation; rang <= AParametres.FinAppreciation; ++rang) {
    // The class council's appreciation of a service is the class's own.
    const uint32_t eleve = rang == 9 ? 0 : AEleve;
    if (FBaseXiVlm->XiAppreciation()->NumeroAppreciation(eleve, AClasse, AService, periode, rang) != 0) return true;
  }
  return false;
}

void TUtilitaireHttpBulletinEtReleve::AjouterDevoirs(const IXMLNode& ALigne, uint32_t AService,
                                                     const TypeParametresAffichageMaquette& AParametres,
                                                     TypeGenreEspace AGenreEspace, uint32_t AEleve,
                                                     uint32_t AClasse) const {
  (void)AClasse;
  TXiDevoir* devoirs = FBaseXiVlm->XiDevoir();
  TXiNoteDEleve* notes = FBaseXiVlm->XiNoteDEleve();
  TRequetesServiceNotation* requetes = FBaseXiVlm->RequetesServiceNotation();
  const TXmlUtilitaireVlm& vlm = *FXmlDonnee->Utilitaire();
  const TDateTime aujourdhui = std::floor(FBaseXiVlm->ParametresAnnee()->BornerDate(0));
  const bool toujoursPublies = FBaseXiVlm->ParametresPropriete()->GetIdentificateur() == cBaseDevoirsToujoursPublies;
  TypeEnsembleCardinal numeros;
  FBaseXiVlm->RequetesDevoir()->DevoirsDeService(AService, 0, TypeEnsembleCardinal(), numeros);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const uint32_t numero = numeros.Element(i);
    TypeDevoir devoir;
    if (!devoirs->TryLireArticle(numero, devoir)) continue;
    const uint32_t classe = FBaseXiVlm->RequetesEleve()->ClasseDEleveALaDate(AEleve, devoir.DateDevoir);
    TypeNoteDEleve note;
    if (!VlmPeriodeNotation::DevoirRetenu(numero, &classe, devoir.DateDevoir) ||
        !requetes->EstEleveDuService(AEleve, AService, classe, devoir.DateDevoir) ||
        !notes->TryLireArticle(notes->NumeroNote(numero, AEleve), note))
      continue;
    // Families see an assessment from its publication date on.
    if (AGenreEspace != Espace_Professeur && !toujoursPublies && std::floor(devoir.DatePublication) > aujourdhui)
      continue;
    const IXMLNode noeud = FXmlDonnee->FDevoir->CreerNoeud(ALigne, u"Devoir", numero, -1, u"", false, true);
    XmlLecture::Lecteur().CreerDateTime(noeud, u"Date", devoir.DateDevoir, true);
    vlm.CreerNote(noeud, u"Bareme", devoir.Bareme);
    if (AParametres.AvecDevoirs_Coefficient) vlm.CreerNote(noeud, u"Coefficient", devoir.Coefficient);
    if (AParametres.AvecDevoirs_Commentaire) XmlLecture::Lecteur().CreerString(noeud, u"Commentaire", devoir.Commentaire);
    vlm.CreerNote(noeud, u"Note", note.Note);
  }
}

// ------------------------------------------------------------ values

TypeNote TUtilitaireHttpBulletinEtReleve::CoefficientService(uint32_t AService, uint32_t AClasse) const {
  (void)AClasse;
  TypeService service;
  if (!FBaseXiVlm->XiService()->TryLireArticle(AService, service)) return cNoteCoefficientNeutre;
  const TypePeriodeNotationCalcul& selection = VlmPeriodeNotation::PeriodeNotationCalcul();
  if (EstServicePrincipal(service)) {
    TypeCoefficientGeneral general;
    const uint32_t numero = ServiceTrv_CoefficientGeneral::NumeroCoefficientGeneralDuService(
        AService, 0, 0, selection.NumeroPeriodeNotation);
    return numero != 0 && FBaseXiVlm->XiCoefficientGeneral()->TryLireArticle(numero, general) ? general.Coefficient
                                                                                                : cNoteCoefficientNeutre;
  }
  return FBaseXiVlm->RequetesServiceNotation()->CoefficientService(
      AService, VlmPeriodeNotation::SelectionPourRequetes(selection));
}

TypeLongNote TUtilitaireHttpBulletinEtReleve::NombrePoints(TypeNote AMoyenne, TypeNote ACoefficient) {
  TypeLongNote points = Type_Note::MultiplierNotes(static_cast<TypeLongNote>(AMoyenne), ACoefficient);
  Type_Note::ArrondirLongNoteDemiPointLePlusProche(points);
  return points;
}

std::array<uint32_t, 3> TUtilitaireHttpBulletinEtReleve::NombresNotesEntre(const TypeTableauDeNotes& ATableau) const {
  const TRequetesCalculMoyenne& calcul = *FBaseXiVlm->RequetesCalculMoyenne();
  const TypeNote bareme = calcul.BaremeParDefaut();
  const TypeNote borne1 = calcul.DeuxCinquiemesBaremeParDefaut();
  const TypeNote borne2 = calcul.TroisCinquiemesBaremeParDefaut();
  // The counts take both bounds; the stored word just below a bound closes
  // the band before it, no real mark lying between the two.
  return {static_cast<uint32_t>(calcul.NombreNotesEntre(ATableau, 0, static_cast<TypeNote>(borne1 - 1))),
          static_cast<uint32_t>(calcul.NombreNotesEntre(ATableau, borne1, static_cast<TypeNote>(borne2 - 1))),
          static_cast<uint32_t>(calcul.NombreNotesEntre(ATableau, borne2, bareme))};
}

uint32_t TUtilitaireHttpBulletinEtReleve::ServiceDeReference(uint32_t AService) const {
  TXiService* services = FBaseXiVlm->XiService();
  if (!services->EstServiceDeGroupeDeClasse(AService)) return AService;
  TXiRelationPeriodeNotationService* liens = FBaseXiVlm->XiRelationPeriodeNotationService();
  TypeRelationPeriodeNotationService lien;
  const uint32_t numero =
      liens->NumeroRelation(VlmPeriodeNotation::PeriodeNotationCalcul().NumeroPeriodeNotation, AService);
  if (numero != 0 && liens->TryLireArticle(numero, lien) && lien.RefBulletinSurLaClasse) return AService;
  const uint32_t pere = services->NumeroServicePere(AService);
  return pere != 0 ? pere : AService;
}

TypeNote TUtilitaireHttpBulletinEtReleve::CalculerMoyenneEleve(uint32_t AService, uint32_t AEleve, bool AGenerale,
                                                               uint32_t AClasse) const {
  namespace Moyennes = ServiceTrv_RelationPeriodeNotationService;
  TGardeCurseurSurArticle courantEleve(FBaseXiVlm->XiEleve(), AEleve);
  TypeNote brute = cNoteIndefinie;
  TypeNote nette = cNoteIndefinie;
  if (AGenerale) {
    Moyennes::CalculerMoyennesGeneralesDEleve(AEleve, AClasse, 0, brute, nette);
  } else {
    const bool matiere = FBaseXiVlm->XiService()->EstServiceDeMatiere(AService);
    Moyennes::CalculerMoyennesServiceDEleve(AEleve, AService, 0, AClasse, matiere, matiere, brute, nette);
  }
  return nette;
}

void TUtilitaireHttpBulletinEtReleve::AjouterMoyenneEleve(const IXMLNode& APere, TypeNote ANote,
                                                          bool AAvecAnnotation) const {
  FXmlDonnee->Utilitaire()->CreerNote(APere, u"MoyenneEleve",
                                      Type_Note::EstNoteNumerique(ANote) || AAvecAnnotation ? ANote : cNoteIndefinie);
}

TypeNote TUtilitaireHttpBulletinEtReleve::CalculerMoyenneClasse(uint32_t AService, uint32_t AEleve,
                                                                TypeTableauDeNotes* ATableau, uint32_t& ARang,
                                                                bool AAvecRegleParent, bool AGenerale,
                                                                uint32_t AClasse) const {
  namespace Moyennes = ServiceTrv_RelationPeriodeNotationService;
  ARang = 0;
  TypeNote brute = cNoteIndefinie;
  TypeNote nette = cNoteIndefinie;
  if (AGenerale) {
    TGardeCurseurSurArticle courantClasse(FBaseXiVlm->XiClasse(), AClasse);
    Moyennes::CalculerMoyennesGeneralesClasse(AClasse, 0, AEleve, ATableau, ARang, nette, brute, false);
    return nette;
  }
  const uint32_t service = AAvecRegleParent ? ServiceDeReference(AService) : AService;
  TypeService record;
  if (!FBaseXiVlm->XiService()->TryLireArticle(service, record)) return cNoteIndefinie;
  TGardeCurseurSurArticle courantService(FBaseXiVlm->XiService(), service);
  if (record.NumeroClasse != 0) {
    TGardeCurseurSurArticle courantClasse(FBaseXiVlm->XiClasse(), record.NumeroClasse);
    Moyennes::CalculerMoyennesClasseService(service, AEleve, true, ATableau, ARang, nette, brute, true);
  } else {
    TGardeCurseurSurArticle courantGroupe(FBaseXiVlm->XiGroupe(), record.NumeroGroupe);
    Moyennes::CalculerMoyennesGroupeService(service, AEleve, true, ATableau, ARang, nette, brute, true);
  }
  return nette;
}

void TUtilitaireHttpBulletinEtReleve::AjouterMoyenneClasse(const IXMLNode& APere, TypeNote ANote) const {
  FXmlDonnee->Utilitaire()->CreerNote(APere, u"MoyenneClasse", ANote);
}

void TUtilitaireHttpBulletinEtReleve::CalculerMoyennesInfSup(bool AAvecRegleParent, uint32_t AService,
                                                             TypeNote& AInf, TypeNote& ASup) const {
  const uint32_t service = AAvecRegleParent ? ServiceDeReference(AService) : AService;
  TGardeCurseurSurArticle courantService(FBaseXiVlm->XiService(), service);
  TypeNote infBrute = cNoteIndefinie;
  TypeNote supBrute = cNoteIndefinie;
  ServiceTrv_RelationPeriodeNotationService::CalculerExtremesService(0, true, true, infBrute, supBrute, AInf, ASup);
}

void TUtilitaireHttpBulletinEtReleve::AjouterMoyennesInfSup(const IXMLNode& APere, uint32_t AService,
                                                            bool AAvecRegleParent) const {
  TypeNote inf = cNoteIndefinie;
  TypeNote sup = cNoteIndefinie;
  CalculerMoyennesInfSup(AAvecRegleParent, AService, inf, sup);
  FXmlDonnee->Utilitaire()->CreerNote(APere, u"MoyenneInf", inf);
  FXmlDonnee->Utilitaire()->CreerNote(APere, u"MoyenneSup", sup);
}

void TUtilitaireHttpBulletinEtReleve::AjouterNombreDevoirs(const IXMLNode& APere, uint32_t AService, bool APourEleve,
                                                           uint32_t AClasse, uint32_t AEleve) const {
  TXiDevoir* devoirs = FBaseXiVlm->XiDevoir();
  TRequetesServiceNotation* requetes = FBaseXiVlm->RequetesServiceNotation();
  using ServiceTrv_RelationPeriodeNotationService::TMemoMoyennes;
  // A subject service counts the assessments of its sub-subjects too.
  const uint32_t options = FBaseXiVlm->XiService()->EstServiceDeMatiere(AService) ? cDevoirsAvecSousServices : 0;
  // The assessments retained for the class are the same for each of its
  // pupils: the memo of averages keeps them.
  const std::array<uint32_t, 5> cle{AService, options, AClasse, 0, 0};
  std::vector<uint32_t> retenus;
  if (!TMemoMoyennes::Lire(TMemoMoyennes::cFiguresDevoirsRetenusDeClasse, cle, retenus)) {
    TypeEnsembleCardinal numeros;
    FBaseXiVlm->RequetesDevoir()->DevoirsDeService(AService, options, TypeEnsembleCardinal(), numeros);
    for (int32_t i = 0; i < numeros.Count(); ++i) {
      const TypeDevoir* devoir = RecordSiExiste(*devoirs, numeros.Element(i));
      if (devoir != nullptr && VlmPeriodeNotation::DevoirRetenu(numeros.Element(i), &AClasse, devoir->DateDevoir))
        retenus.push_back(numeros.Element(i));
    }
    TMemoMoyennes::Garder(TMemoMoyennes::cFiguresDevoirsRetenusDeClasse, cle, retenus);
  }
  const uint32_t nombre = static_cast<uint32_t>(retenus.size());
  uint32_t nombreEleve = 0;
  if (APourEleve)
    for (const uint32_t numero : retenus)
      if (requetes->EstEleveDuService(AEleve, AService, AClasse, RecordSiExiste(*devoirs, numero)->DateDevoir))
        ++nombreEleve;
  Chaine texte;
  if (APourEleve) {
    if (nombreEleve != 0) texte = UIntToStr(nombre) + u"/" + UIntToStr(nombreEleve);
  } else if (nombre != 0) {
    texte = UIntToStr(nombre);
  }
  XmlLecture::Lecteur().CreerString(APere, u"NombreDevoirs", texte);
}
