#include "tables/settings/UtilitaireTrv_VacancesScolaires.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Fichier.h"
#include "foundation/XMLUtils.h"
#include "foundation/XmlDonnees.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "tables/settings/Type_ParametresCalculateur.h"

MK_DEFINIR_CLASSE(TRecuperateurDatesAnneeScolaireZone, TObject, nullptr)

namespace {

struct TDateLue {
  int Annee = 0;
  int Mois = 0;
  int Jour = 0;
};

// Year at characters 1-4, month at 6-7, day at 9-10: the separators are not
// read. A part that is not an integer raises the conversion error, an
// impossible date EConvertError, before the period is used.
TDateLue LireDate(const IXMLNode& ANoeud, const Chaine& AAttribut) {
  Chaine texte;
  ANoeud.LireAttribut(AAttribut, texte);
  TDateLue date;
  date.Annee = StrToInt(Copy(texte, 1, 4));
  date.Mois = StrToInt(Copy(texte, 6, 2));
  date.Jour = StrToInt(Copy(texte, 9, 2));
  EncodeDate(date.Annee, date.Mois, date.Jour);
  return date;
}

}  // namespace

TRecuperateurDatesAnneeScolaireZone::TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone,
                                                                         TDateTime ADateDepartPourCalcul,
                                                                         TDateTime ADateLimitePourCalcul)
    : FZone(AZone) {
  int annee, mois, jour;
  DecodeDate(ADateDepartPourCalcul, annee, mois, jour);
  if (AnneeCivile()) {
    const int64_t depart = Trunc(ADateDepartPourCalcul);
    const int64_t versDebut = std::llabs(depart - Trunc(EncodeDate(annee, 1, 1)));
    const int64_t versSuivante = std::llabs(Trunc(EncodeDate(annee + 1, 1, 1)) - depart);
    if (versSuivante < versDebut) ++annee;
  } else if (ADateLimitePourCalcul > 0 && ADateLimitePourCalcul <= EncodeDate(annee, 8, 1)) {
    --annee;
  }
  FAnneePourCalcul = static_cast<uint16_t>(annee);
  ChargerVacances();
}

bool TRecuperateurDatesAnneeScolaireZone::AnneeCivile() const {
  return FZone == TypeZoneDeVacances::ZoneCaledonie || FZone == TypeZoneDeVacances::ZoneWallisFutuna;
}

void TRecuperateurDatesAnneeScolaireZone::ChargerVacances() {
  FVacances = TypeTableauVacancesScolaires();
  if (FZone == TypeZoneDeVacances::ZoneNulle) return;
  const auto zone = static_cast<size_t>(FZone);
  if (zone >= NomsZonesDeVacances.size()) return;
  const Chaine fichier = DisqueVolumeInformations::RepertoireApplication() + cNomFichierVacances;
  // An installation without the file keeps the default dates.
  if (!TFile::Exists(fichier)) return;
  const IXMLDocument document = TXmlDonnees::Creer(u"", fichier, false);
  // The label is one of the unit's constants, never text from outside.
  const Chaine chemin = Chaine(u"//calendrier/zone[@libelle=\"") + NomsZonesDeVacances[zone] + u"\"]/vacances";
  const std::vector<IDOMNode> noeuds = XMLUtils::SelectionnerNoeuds(document.ElementDocument(), chemin);

  const int Y = FAnneePourCalcul;
  bool sud = false;
  std::vector<TypePlageVacances> plages;
  for (size_t i = 0; i < noeuds.size(); ++i) {
    const TDateLue fin = LireDate(noeuds[i], u"fin");
    // The first period tells the calendar: one that ends before July belongs
    // to a school year that runs from January to December.
    if (i == 0) sud = fin.Mois < 7;
    const bool finAvantFenetre = sud ? fin.Annee < Y - 1 || (fin.Annee == Y - 1 && fin.Mois < 12)
                                     : fin.Annee < Y || (fin.Annee == Y && fin.Mois < 8);
    if (finAvantFenetre) continue;
    const TDateLue debut = LireDate(noeuds[i], u"debut");
    const bool debutApresFenetre = sud ? debut.Annee > Y + 1 || (debut.Annee == Y + 1 && debut.Mois > 1)
                                       : debut.Annee > Y + 1 || (debut.Annee == Y + 1 && debut.Mois > 8);
    if (debutApresFenetre) break;
    TypePlageVacances plage;
    plage.DateDebut = EncodeDate(debut.Annee, debut.Mois, debut.Jour);
    plage.DateFin = EncodeDate(fin.Annee, fin.Mois, fin.Jour);
    if (sud) {
      if (debut.Annee == Y - 1 && debut.Mois < 12) plage.DateDebut = EncodeDate(Y - 1, 12, 1);
      if (fin.Annee == Y + 1 && fin.Mois > 1) plage.DateFin = EncodeDate(Y + 1, 1, 31);
    } else {
      if (debut.Annee == Y && debut.Mois < 8) plage.DateDebut = EncodeDate(Y, 7, 31);
      if (fin.Annee == Y + 1 && fin.Mois > 8) plage.DateFin = EncodeDate(Y + 1, 8, 31);
    }
    plages.push_back(plage);
  }
  // So few periods cannot describe a school year.
  if (plages.size() <= 2) return;
  FVacances = TypeTableauVacancesScolaires(plages.data(), static_cast<int32_t>(plages.size()));
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateDebutAnneeScolaire() const {
  const TDateTime jour = AnneeCivile() ? EncodeDate(FAnneePourCalcul, 1, 1) : EncodeDate(FAnneePourCalcul, 8, 1);
  TDateTime resultat = 0;
  for (const TypePlageVacances& plage : FVacances)
    if (plage.DateDebut < jour && jour < plage.DateFin) resultat = plage.DateFin;
  return resultat;
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateFinAnneeScolaire() const {
  const TDateTime jour =
      AnneeCivile() ? EncodeDate(FAnneePourCalcul, 12, 31) : EncodeDate(FAnneePourCalcul + 1, 7, 31);
  TDateTime resultat = 0;
  for (const TypePlageVacances& plage : FVacances)
    if (plage.DateDebut < jour && jour < plage.DateFin) resultat = plage.DateDebut;
  return resultat;
}

bool TRecuperateurDatesAnneeScolaireZone::LesVacancesScolairesSontDefinies() const { return FVacances.Length() > 0; }

void DatesAnneeScolaireParDefaut(TDateTime& APremiereDate, TDateTime& ADerniereDate, bool& ADepuisVacances) {
  int annee, mois, jour;
  DecodeDate(Date(), annee, mois, jour);
  APremiereDate = EncodeDate(annee, 9, 1);
  ADerniereDate = APremiereDate + 363;
  ADepuisVacances = false;
  if (GetPaysDistribution() != IBP_FRANCE) return;
  const auto recuperateur = std::make_unique<TRecuperateurDatesAnneeScolaireZone>(TypeZoneDeVacances::ZoneA,
                                                                                   APremiereDate, ADerniereDate);
  if (!recuperateur->LesVacancesScolairesSontDefinies()) return;
  const TDateTime premiere = recuperateur->GetDateDebutAnneeScolaire();
  const TDateTime derniere = recuperateur->GetDateFinAnneeScolaire();
  // Holidays without the summer around 1 August (or 31 July) would start the
  // year in 1899: the default dates stay.
  if (premiere == 0 || derniere == 0 || premiere >= derniere) return;
  APremiereDate = premiere;
  ADerniereDate = derniere;
  ADepuisVacances = true;
}
