// The whole-pupil fragments of TUtilitaireHttpBulletinEtReleve (general
// averages, titles, appreciations, credits, absence summary) and the
// choices of class and report cards; the service lines are in
// VlmUtilitaireHttpBulletinEtReleve.cpp.
#include <cmath>

#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/ServiceTrv_Bulletin.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/VlmAbsenceEleve.h"
#include "domain/VlmEleve.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/VlmRelationClasseEleve.h"
#include "pages/RessourcesServicesEtBulletins.h"
#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"
#include "queries/Requetes_Autorisation.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_Retard.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_ECTSEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/school-life/TableTrv_Sanction.h"
#include "tables/marks/TableTrv_Service.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

namespace {

// The title of a column shown on no report card.
constexpr char16_t cSansIntitule[] = u"aucune";

// The predefined number of the selection's period (1 to 3 trimesters, 4
// and 5 half-years, 6 the year); 0 for none or a period of the user's.
uint32_t NumeroPeriodeSelection(TBaseXiVlm* ABase) {
  const uint32_t periode = VlmPeriodeNotation::PeriodeNotationCalcul().NumeroPeriodeNotation;
  TXiPeriodeNotation* periodes = ABase->XiPeriodeNotation();
  if (periode == 0 || !periodes->EstPeriodePredefinie(periode)) return 0;
  return static_cast<uint32_t>(periodes->GenrePeriodePredefinie(periode)) + 1;
}

// 1 when the selection takes every period of the marking kind (the whole
// year), 2 for one period, 0 otherwise.
uint8_t GenreChoixSelection() {
  switch (VlmPeriodeNotation::PeriodeNotationCalcul().ChoixNotation) {
    case TypeChoixNotation::AnneeComplete:
      return 1;
    case TypeChoixNotation::NotationParDefaut:
    case TypeChoixNotation::ParPeriode:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

// ------------------------------------------------------------ general averages

void TUtilitaireHttpBulletinEtReleve::AjouterGeneral(const IXMLNode& APere,
                                                     const TypeParametresAffichageMaquette& AParametres,
                                                     uint32_t ABulletin, uint32_t AClasse, uint32_t AEleve) const {
  namespace Moyennes = ServiceTrv_RelationPeriodeNotationService;
  const TypeParametresAffichageMaquette& d = AParametres;
  if (!d.AvecMoyenneGenerale) return;
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  const TXmlUtilitaireVlm& vlm = *FXmlDonnee->Utilitaire();
  const IXMLNode general = produit.CreerNoeud(APere, u"General", -1, u"");
  TypeNote moyenneEleve = cNoteIndefinie;
  if (d.AvecBulletin_MoyenneEleve || d.AvecBulletin_Evolution) moyenneEleve = CalculerMoyenneEleve(0, AEleve, true, AClasse);
  TypeNote moyenneClasse = cNoteIndefinie;
  uint32_t rang = 0;
  if (d.AvecBulletin_MoyenneClasse || d.AvecBulletin_ClassementEleve || d.AvecBulletin_Evolution)
    moyenneClasse = CalculerMoyenneClasse(0, AEleve, nullptr, rang, false, true, AClasse);
  TypeNote moyenneAnnuelle = cNoteIndefinie;
  TypeTableauDeNotes moyennesPeriodes;
  if (d.AvecBulletin_MoyenneAnnuelle || d.AvecBulletin_MoyennePeriode || d.AvecBulletin_Evolution) {
    TGardeCurseurSurArticle courantEleve(FBaseXiVlm->XiEleve(), AEleve);
    TypeNote desBrutes = cNoteIndefinie;
    TypeNote brute = cNoteIndefinie;
    Moyennes::CalculerMoyennesGeneralesAnnuellesDEleve(AEleve, 0, AClasse, &moyennesPeriodes, desBrutes,
                                                       moyenneAnnuelle, brute);
  }
  uint8_t evolution = 0;
  const uint32_t periode = NumeroPeriodeSelection(FBaseXiVlm);
  TypeBulletin bulletin{};
  if (d.AvecBulletin_Evolution && (periode == 2 || periode == 3 || periode == 5) && ABulletin != 0 &&
      FBaseXiVlm->XiBulletin()->TryLireArticle(ABulletin, bulletin)) {
    // The previous period: the first of the table after the second
    // trimester or half-year, the second after the third trimester.
    const int32_t position = periode == 3 ? 2 : 1;
    const TypeNote precedente =
        moyennesPeriodes.NombreTotalNotes >= position ? moyennesPeriodes.Note(position) : cNoteIndefinie;
    TGardeCurseurSurArticle courantEleve(FBaseXiVlm->XiEleve(), AEleve);
    evolution = Moyennes::EvolutionMoyenneGenerale(AClasse, moyenneEleve, precedente, moyenneClasse,
                                                   static_cast<uint8_t>(bulletin.EvolutionEleve.GenreEvolution));
  }
  if (d.AvecBulletin_ClassementEleve) produit.CreerCardinal(general, u"ClassementEleve", rang);
  if (d.AvecBulletin_Evolution) produit.CreerNoeud(general, u"Evolution", evolution, u"");
  if (d.AvecBulletin_MoyenneAnnuelle) vlm.CreerNote(general, u"MoyenneAnnuelle", moyenneAnnuelle);
  if (d.AvecBulletin_MoyennePeriode)
    for (int32_t i = 1; i <= moyennesPeriodes.NombreTotalNotes; ++i)
      vlm.CreerNote(general, u"MoyennePeriode", moyennesPeriodes.Note(i));
  // The general average is written with its special codes.
  if (d.AvecBulletin_MoyenneEleve) AjouterMoyenneEleve(general, moyenneEleve, true);
  if (d.AvecBulletin_MoyenneClasse) AjouterMoyenneClasse(general, moyenneClasse);
}

// ------------------------------------------------------------ titles

int32_t TUtilitaireHttpBulletinEtReleve::NombreIntitulesPeriodes(uint32_t AClasse) const {
  const uint8_t choix = GenreChoixSelection();
  const uint32_t periode = NumeroPeriodeSelection(FBaseXiVlm);
  switch (FBaseXiVlm->XiClasse()->GetGenreNotation(AClasse)) {
    case TypeGenreNotation::Trimestrielle:
      if (choix == 1) return 3;
      return periode == 2 ? 1 : periode == 3 ? 2 : 0;
    case TypeGenreNotation::Semestrielle:
      if (choix == 1) return 2;
      return periode == 5 ? 1 : 0;
    default:
      return 0;
  }
}

void TUtilitaireHttpBulletinEtReleve::AjouterIntitulesPeriodes(const IXMLNode& APere, uint32_t AClasse) const {
  static const char16_t* const cIntitules[5] = {u"Moy. T1", u"Moy. T2", u"Moy. T3", u"Moy. S1", u"Moy. S2"};
  const int32_t premier = FBaseXiVlm->XiClasse()->GetGenreNotation(AClasse) == TypeGenreNotation::Semestrielle ? 4 : 1;
  const int32_t nombre = NombreIntitulesPeriodes(AClasse);
  for (int32_t indice = premier; indice < premier + nombre; ++indice)
    XmlLecture::Lecteur().CreerString(APere, u"IntitulePeriode",
                                      indice >= 1 && indice <= 5 ? cIntitules[indice - 1] : u"");
}

Chaine TUtilitaireHttpBulletinEtReleve::PrefixeAppreciation(uint32_t ARang) {
  switch (ARang) {
    case 1: return LoadResString(VlmHttpPrefixeAppreciationA);
    case 2: return LoadResString(VlmHttpPrefixeAppreciationB);
    case 3: return LoadResString(VlmHttpPrefixeAppreciationC);
    default: return Chaine();
  }
}

std::array<Chaine, 3> TUtilitaireHttpBulletinEtReleve::IntitulesAppreciations(const TypeListeCardinal& ABulletins,
                                                                                bool AAvecPrefixe) const {
  std::array<Chaine, 3> intitules{cSansIntitule, cSansIntitule, cSansIntitule};
  for (int32_t i = 0; i < ABulletins.Count(); ++i) {
    TypeBulletin bulletin;
    if (!FBaseXiVlm->XiBulletin()->TryLireArticle(ABulletins.Element(i), bulletin)) continue;
    for (uint32_t rang = 1; rang <= 3; ++rang) {
      const TypeIntituleBulletin& colonne = bulletin.Appreciations[rang - 1];
      if (!colonne.Affiche) continue;
      // Several report cards may title the same column differently: only the
      // prefix is kept then.
      Chaine texte = ABulletins.Count() == 1 ? colonne.IntituleBulletin : Chaine();
      if (AAvecPrefixe) texte = PrefixeAppreciation(rang) + u" " + texte;
      intitules[rang - 1] = texte;
    }
  }
  return intitules;
}

void TUtilitaireHttpBulletinEtReleve::AjouterIntitulesAppreciations(const IXMLNode& APere,
                                                                    const TypeListeCardinal& ABulletins,
                                                                    bool AAvecPrefixe) const {
  const std::array<Chaine, 3> intitules = IntitulesAppreciations(ABulletins, AAvecPrefixe);
  for (uint32_t rang = 1; rang <= 3; ++rang)
    if (intitules[rang - 1] != cSansIntitule)
      XmlLecture::Lecteur().CreerNoeud(APere, u"IntituleAppreciation", static_cast<int32_t>(rang),
                                       intitules[rang - 1]);
}

void TUtilitaireHttpBulletinEtReleve::AjouterIntituleConseilDeClasse(const IXMLNode& APere) const {
  XmlLecture::Lecteur().CreerNoeud(APere, u"IntituleAppreciation", 9,
                                   LoadResString(VlmHttpAppreciationsGeneralesClasse));
}

// ------------------------------------------------------------ appreciations

void TUtilitaireHttpBulletinEtReleve::AjouterAppreciation(const IXMLNode& APere, uint32_t ARang, uint32_t AClasse,
                                                          uint32_t AEleve, uint32_t AService) const {
  TXiAppreciation* appreciations = FBaseXiVlm->XiAppreciation();
  const uint32_t numero = appreciations->NumeroAppreciation(
      AEleve, AClasse, AService, VlmPeriodeNotation::PeriodeNotationCalcul().NumeroPeriodeNotation, ARang);
  TypeAppreciation appreciation;
  if (numero != 0 && appreciations->TryLireArticle(numero, appreciation)) {
    FXmlDonnee->FAppreciation->CreerNoeud(APere, u"Appreciation", numero, static_cast<int32_t>(ARang),
                                          appreciation.Intitule, false, true);
    return;
  }
  // Without appreciation the element still tells its rank, so that the
  // client can offer the input.
  XmlLecture::Lecteur().CreerNoeud(APere, u"Appreciation", static_cast<int32_t>(ARang), u"");
}

void TUtilitaireHttpBulletinEtReleve::AjouterAppreciationsBulletin(const IXMLNode& APere, uint32_t AService,
                                                                   uint32_t ADernierRang, uint32_t APremierRang,
                                                                   uint32_t ABulletin, uint32_t AClasse,
                                                                   uint32_t AEleve) const {
  TypeBulletin bulletin;
  if (ABulletin == 0 || !FBaseXiVlm->XiBulletin()->TryLireArticle(ABulletin, bulletin)) return;
  for (uint32_t rang = APremierRang; rang <= ADernierRang; ++rang)
    if (rang >= 1 && rang <= 3 && bulletin.Appreciations[rang - 1].Affiche)
      AjouterAppreciation(APere, rang, AClasse, AEleve, AService);
}

void TUtilitaireHttpBulletinEtReleve::AjouterAppreciationsReleve(const IXMLNode& APere, uint32_t AService,
                                                                 uint32_t ADernierRang, uint32_t APremierRang,
                                                                 uint32_t AMaquetteReleve, uint32_t AClasse,
                                                                 uint32_t AEleve) const {
  TypeMaquetteReleve maquette;
  if (AMaquetteReleve == 0 || !FBaseXiVlm->XiMaquetteReleve()->TryLireArticle(AMaquetteReleve, maquette) ||
      !maquette.AfficherAppreciations)
    return;
  for (uint32_t rang = APremierRang; rang <= ADernierRang; ++rang)
    AjouterAppreciation(APere, rang, AClasse, AEleve, AService);
}

void TUtilitaireHttpBulletinEtReleve::AjouterAppreciationConseilDeClasse(const IXMLNode& APere, uint32_t AService,
                                                                         uint32_t AClasse) const {
  AjouterAppreciation(APere, 9, AClasse, 0, AService);
}

bool TUtilitaireHttpBulletinEtReleve::TexteAppreciation(uint32_t AService, uint32_t AEleve, Chaine& ATexte,
                                                        uint32_t APeriode, uint32_t AClasse, uint32_t ARang) const {
  ATexte.clear();
  TXiAppreciation* appreciations = FBaseXiVlm->XiAppreciation();
  TypeAppreciation appreciation;
  const uint32_t numero = appreciations->NumeroAppreciation(AEleve, AClasse, AService, APeriode, ARang);
  if (numero == 0 || !appreciations->TryLireArticle(numero, appreciation)) return false;
  ATexte = appreciation.Intitule;
  return true;
}

// ------------------------------------------------------------ credits

void TUtilitaireHttpBulletinEtReleve::AjouterNbECTSService(const IXMLNode& APere, uint32_t AService,
                                                           uint32_t APeriode) const {
  TXiRelationPeriodeNotationService* liens = FBaseXiVlm->XiRelationPeriodeNotationService();
  TypeRelationPeriodeNotationService lien;
  const uint32_t numero = liens->NumeroRelationEffective(APeriode, AService);
  // Credits are stored in thousandths.
  if (numero != 0 && liens->TryLireArticle(numero, lien) && lien.NombreECTS > 0)
    XmlLecture::Lecteur().CreerDouble(APere, u"nbECTSService", lien.NombreECTS / 1000.0);
}

bool TUtilitaireHttpBulletinEtReleve::AutoriseSaisieECTS(uint32_t AService, uint32_t AEleve) const {
  const uint32_t professeur = VlmEleve::GetNumeroProfesseurCourant();
  if (professeur == 0) return false;
  if (FBaseXiVlm->XiService()->NumerosProfesseursDeService(AService).Contient(professeur)) return true;
  const uint32_t classe = FBaseXiVlm->RequetesEleve()->DerniereClasseDEleveSurAnnee(AEleve);
  return classe != 0 && FBaseXiVlm->XiClasse()->EstProfesseurPrincipal(classe, professeur, 0) &&
         FBaseXiVlm->RequetesAutorisation()->ProfesseurModifAppAutresProfs(professeur);
}

void TUtilitaireHttpBulletinEtReleve::AjouterECTS(const IXMLNode& APere, uint32_t AService, uint32_t APeriode,
                                                  uint32_t AEleve) const {
  AjouterNbECTSService(APere, AService, APeriode);
  TypeService service;
  const bool principal = FBaseXiVlm->XiService()->TryLireArticle(AService, service) &&
                         TableTrv_Service::EstServiceMatiere(service) && service.IdentServiceRattachement == 0;
  XmlLecture::Lecteur().CreerBoolean(APere, u"ECTSEditable", principal && AutoriseSaisieECTS(AService, AEleve));
  const uint32_t lien = FBaseXiVlm->XiRelationPeriodeNotationService()->NumeroRelationEffective(APeriode, AService);
  if (lien == 0) return;
  TXiECTSEleve* credits = FBaseXiVlm->XiECTSEleve();
  TypeECTSEleve credit;
  const uint32_t numero = credits->NumeroECTSEleve(AEleve, lien);
  if (numero != 0 && credits->TryLireArticle(numero, credit))
    XmlLecture::Lecteur().CreerDouble(APere, u"ECTS", credit.NbECTS / 1000.0);
}

// ------------------------------------------------------------ absence summary

void TUtilitaireHttpBulletinEtReleve::AjouterListeAbsences(const IXMLNode& APere, uint32_t AEleve,
                                                           bool AAvecSanctions, bool AAvecPunitions,
                                                           bool AAvecRetards, bool AAvecHeuresManquees,
                                                           bool AAvecAbsencesInjustifiees, bool AAvecAbsences,
                                                           uint32_t AClasse) const {
  const TypePeriodeNotationCalcul& selection = VlmPeriodeNotation::PeriodeNotationCalcul();
  TDateTime debut = selection.DateDebutNotation;
  TDateTime fin = selection.DateFinNotation;
  if (selection.NumeroPeriodeNotation != 0)
    TPeriodeNotation::DatesPeriodePourClasse(selection.NumeroPeriodeNotation, AClasse, debut, fin);
  if (debut <= 0 || fin <= 0) return;
  if (!(AAvecSanctions || AAvecPunitions || AAvecRetards || AAvecHeuresManquees || AAvecAbsencesInjustifiees ||
        AAvecAbsences))
    return;
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  const IXMLNode liste = produit.CreerNoeud(APere, u"ListeAbsences", -1, u"");
  const TypeListeCardinal absences = TAbsence::ListeAbsencesDEleve(AEleve, debut, fin);
  const uint32_t nombreAbsences = static_cast<uint32_t>(absences.Count());
  if (AAvecAbsences) produit.CreerCardinal(liste, u"NombreAbsences", nombreAbsences);
  if (AAvecAbsencesInjustifiees) {
    uint32_t justifiees = 0;
    for (int32_t i = 0; i < absences.Count(); ++i)
      if (TGestionAbsenceEleve::MotifEstRecevable(absences.Element(i))) ++justifiees;
    produit.CreerCardinal(liste, u"NombreAbsencesInjustifiees",
                          nombreAbsences > justifiees ? nombreAbsences - justifiees : 0);
  }
  if (AAvecHeuresManquees) {
    TRequetesPlaces* places = FBaseXiVlm->RequetesPlaces();
    const uint32_t premiere = places->PlaceDeDate(std::floor(debut));
    const uint32_t derniere = places->PlaceDeDate(std::floor(fin) + 1);
    uint32_t manquees = 0;
    if (derniere > premiere) {
      TGardeCurseurSurArticle courantEleve(FBaseXiVlm->XiEleve(), AEleve);
      manquees = VlmAbsenceEleve::PlacesDeCoursManqueesDeLEleveCourant(premiere, derniere - 1);
    }
    produit.CreerString(liste, u"DureeCoursManques",
                        manquees != 0 ? VlmPeriodeNotation::StrDureeEnPlaces(static_cast<int32_t>(manquees)) : Chaine());
  }
  if (AAvecRetards)
    produit.CreerCardinal(liste, u"NombreRetards",
                          static_cast<uint32_t>(FBaseXiVlm->RequetesRetard()->RetardsDEleveEntreDates(AEleve, debut, fin).Length()));
  if (AAvecPunitions)
    produit.CreerCardinal(liste, u"NombrePunitions",
                          static_cast<uint32_t>(FBaseXiVlm->XiPunition()->NumerosPunitionsDEleveEntreDates(AEleve, debut, fin).Length()));
  if (AAvecSanctions)
    produit.CreerCardinal(liste, u"NombreSanctions",
                          static_cast<uint32_t>(FBaseXiVlm->XiSanction()->NombreSanctionsDEleveEntreDates(AEleve, debut, fin)));
}

// ------------------------------------------------------------ choices

uint32_t TUtilitaireHttpBulletinEtReleve::ClasseAvecMoyenne(uint32_t AEleve) const {
  const TypePeriodeNotationCalcul& selection = VlmPeriodeNotation::PeriodeNotationCalcul();
  const TypeListeCardinal classes = TRelationClasseEleve::ListeDesClassesDeLEleveNumeroSansDoublon(
      AEleve, selection.DateDebutNotation, selection.DateFinNotation);
  uint32_t resultat = 0;
  // The averages say "not concerned" (-1) as well as "nothing to average"
  // (-2): neither gives the class an average.
  for (int32_t i = 0; i < classes.Count(); ++i)
    if (Type_Note::EstNoteRenseignee(CalculerMoyenneEleve(0, AEleve, true, classes.Element(i))))
      resultat = classes.Element(i);
  return resultat;
}

uint32_t TUtilitaireHttpBulletinEtReleve::ClasseDuDocument(uint32_t AEleve, uint32_t AClasse,
                                                           bool AEspaceProfesseur) const {
  uint32_t classe = AClasse;
  if (classe != 0 && !AEspaceProfesseur) {
    const TParametresAnnee& annee = *FBaseXiVlm->ParametresAnnee();
    const TypeListeCardinal siennes = TRelationClasseEleve::ListeDesClassesDeLEleveNumeroSansDoublon(
        AEleve, annee.GetPremiereDate(), annee.GetDerniereDate());
    if (!siennes.Contient(classe)) classe = 0;
  }
  if (classe == 0) classe = FBaseXiVlm->RequetesEleve()->DerniereClasseDEleveSurAnnee(AEleve);
  if (!AEspaceProfesseur) {
    const uint32_t avecMoyenne = ClasseAvecMoyenne(AEleve);
    if (avecMoyenne != 0) classe = avecMoyenne;
  }
  return classe;
}

TypeListeCardinal TUtilitaireHttpBulletinEtReleve::ListeBulletins(uint32_t AGenre, uint32_t ARessource) const {
  TypeListeCardinal bulletins;
  const TypePeriodeNotationCalcul& selection = VlmPeriodeNotation::PeriodeNotationCalcul();
  if (AGenre == 1) {
    const uint32_t bulletin =
        FBaseXiVlm->XiRelationPeriodeNotationClasse()->NumeroBulletin(ARessource, selection.NumeroPeriodeNotation);
    if (bulletin != 0) bulletins.Ajouter(bulletin);
  } else if (AGenre == 2) {
    TypeEnsembleCardinal ensemble;
    ServiceTrv_Bulletin::AjouterBulletinsDuGroupe(ensemble, ARessource, selection);
    for (int32_t i = 0; i < ensemble.Count(); ++i) bulletins.Ajouter(ensemble.Element(i));
  }
  return bulletins;
}
