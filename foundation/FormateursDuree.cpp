#include "foundation/FormateursDuree.h"

#include <cmath>
#include <limits>

#include "foundation/ChiffresTexte.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/ParametresFormat.h"

namespace {

bool EstIndefinieOuInfinie(const TypeDuree& ADuree) { return ADuree.EstIndefinie() || ADuree.EstInfinie(); }


Chaine FormeNegative(const Chaine& ATexte) { return Format(LoadResString(rsFormatDureeNegative_S), {ATexte}); }

Chaine MajusculesPuisMinuscules(ChaineVue ATexte) { return AnsiUpperCase(ATexte) + AnsiLowerCase(ATexte); }

bool Contient(ChaineVue AEnsemble, Char ACaractere) { return AEnsemble.find(ACaractere) != ChaineVue::npos; }

// The settings of the debugging form: "." as decimal separator, no grouping.
const TFormatSettings& ParametresDebogage() {
  static const TFormatSettings parametres = [] {
    TFormatSettings p = FormatSettingsFrancais();
    p.DecimalSeparator = u'.';
    p.ThousandSeparator = 0;
    return p;
  }();
  return parametres;
}

// Reads the groups of a duration text: "[blanks and (][sign][blanks and (]"
// then groups of "<number> <unit> )".
class TLecteurDuree {
 public:
  struct TGroupe {
    int32_t Nombre = 0;
    // Position of the first thousands separator of the number, -1 when none.
    ptrdiff_t PositionSeparateur = -1;
    ChaineVue Unite;
  };

  TLecteurDuree(ChaineVue ATexte, ChaineVue AMasqueUnites, ChaineVue AMasqueSeparateurs)
      : FTexte(ATexte), FMasqueUnites(AMasqueUnites), FMasqueSeparateurs(AMasqueSeparateurs) {
    Sauter(u" (");
    FSigne = Lire(u"+-");
    Sauter(u" (");
  }

  bool Fini() const { return FPosition >= FTexte.size(); }
  // A sign text of two characters ("+-") leaves the value positive.
  bool Negatif() const { return FSigne == u"-"; }

  // Reads the next group; an unexpected ")" is answered as an error detail.
  bool LireGroupe(TGroupe& AGroupe, Chaine& ADetail) {
    AGroupe = TGroupe();
    Chaine chiffres;
    while (FPosition < FTexte.size()) {
      const Char c = FTexte[FPosition];
      if (c >= u'0' && c <= u'9')
        chiffres.push_back(c);
      else if (Contient(FMasqueSeparateurs, c)) {
        if (AGroupe.PositionSeparateur < 0) AGroupe.PositionSeparateur = ptrdiff_t(FPosition);
      } else {
        break;
      }
      ++FPosition;
    }
    // No digits, or more than 32 bits hold, read as 0.
    if (!chiffres.empty() && !TryStrToInt(chiffres, AGroupe.Nombre)) AGroupe.Nombre = 0;
    Sauter(u" ");
    AGroupe.Unite = Lire(FMasqueUnites);
    const size_t debutFermeture = FPosition;
    const ChaineVue fermeture = Lire(u" )");
    const size_t parenthese = fermeture.find(u')');
    if (parenthese != ChaineVue::npos && !Fini()) {
      ADetail = Format(LoadResString(rsCaractereInattendu_SS),
                       {ChaineVue(u")"), FTexte.substr(0, debutFermeture + parenthese)});
      return false;
    }
    return true;
  }

  Chaine DetailSeparateur(const TGroupe& AGroupe) const {
    const size_t position = size_t(AGroupe.PositionSeparateur);
    return Format(LoadResString(rsCaractereInattendu_SS),
                  {FTexte.substr(position, 1), FTexte.substr(0, position)});
  }

 private:
  void Sauter(ChaineVue AEnsemble) { Lire(AEnsemble); }
  ChaineVue Lire(ChaineVue AEnsemble) {
    const size_t debut = FPosition;
    while (FPosition < FTexte.size() && Contient(AEnsemble, FTexte[FPosition])) ++FPosition;
    return FTexte.substr(debut, FPosition - debut);
  }

  ChaineVue FTexte;
  ChaineVue FMasqueUnites;
  ChaineVue FMasqueSeparateurs;
  ChaineVue FSigne;
  size_t FPosition = 0;
};

IPtr<TErreurChaineEnDuree> Echec(ChaineVue AChaine, const Chaine& ADetail, TypeDuree& ADuree) {
  ADuree = TypeDuree{std::numeric_limits<double>::quiet_NaN()};
  return TErreurChaineEnDuree::Creer(AChaine, ADetail);
}

}  // namespace

TypeDuree TCustomFormateurDuree::ChaineEnDureeDef(ChaineVue AChaine, TypeDuree ADefaut) const {
  TypeDuree duree;
  if (TryChaineEnDuree(AChaine, duree)) return ADefaut;
  return duree;
}

TypeDuree TCustomFormateurDuree::ChaineEnDuree(ChaineVue AChaine) const {
  TypeDuree duree;
  if (const IPtr<TErreurChaineEnDuree> erreur = TryChaineEnDuree(AChaine, duree)) throw Exception(erreur->GetMessage());
  return duree;
}

// ---------------------------------------------------------------------------

TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(ChaineVue AUniteHeures, ChaineVue AUniteMinutes,
                                                                   ChaineVue ASeparateurMilliers)
    : FUniteHeures(AUniteHeures),
      FUniteMinutes(AUniteMinutes),
      FSeparateurMilliers(ASeparateurMilliers),
      FMasqueUnites(MajusculesPuisMinuscules(AUniteHeures) + MajusculesPuisMinuscules(AUniteMinutes)),
      FMasqueSeparateurMilliers(MajusculesPuisMinuscules(ASeparateurMilliers)) {}

Chaine TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(TypeDuree ADuree) const {
  if (EstIndefinieOuInfinie(ADuree)) return u"";
  // The nearest whole minutes of the signed value (halves upward).
  const uint64_t m = Magnitude(ADuree.EnUnites(1440));
  const Chaine texte =
      GrouperMilliers(UIntToStr(m / 60), FSeparateurMilliers) + FUniteHeures + DeuxChiffres(m % 60) + FUniteMinutes;
  // A negative value that rounds to no minute keeps its sign.
  return ADuree < 0.0 ? FormeNegative(texte) : texte;
}

IPtr<TErreurChaineEnDuree> TFormateurDureeEnHeuresEtMinutes::TryChaineEnDuree(ChaineVue AChaine,
                                                                             TypeDuree& ADuree) const {
  TLecteurDuree lecteur(AChaine, FMasqueUnites, FMasqueSeparateurMilliers);
  int64_t heures = 0, minutes = 0;
  bool heuresLues = false, minutesLues = false;
  while (!lecteur.Fini()) {
    TLecteurDuree::TGroupe groupe;
    Chaine detail;
    if (!lecteur.LireGroupe(groupe, detail)) return Echec(AChaine, detail, ADuree);
    if (AnsiSameText(groupe.Unite, FUniteHeures)) {
      if (heuresLues) return Echec(AChaine, u"", ADuree);
      heures = groupe.Nombre;
      heuresLues = true;
    } else if (groupe.PositionSeparateur >= 0) {
      return Echec(AChaine, lecteur.DetailSeparateur(groupe), ADuree);
    } else if (groupe.Unite.empty() || AnsiSameText(groupe.Unite, FUniteMinutes)) {
      // A group without progress reads as minutes: the next one then fails
      // here, so the walk always ends.
      if (minutesLues) return Echec(AChaine, u"", ADuree);
      if (groupe.Nombre >= 60)
        return Echec(AChaine, Format(LoadResString(rsNombreDeMinutesIncorrect_D), {groupe.Nombre}), ADuree);
      minutes = groupe.Nombre;
      heuresLues = minutesLues = true;
    } else if (!FUniteMinutes.empty()) {
      return Echec(AChaine,
                   Format(LoadResString(rsUniteInconnue_SSS), {groupe.Unite, FUniteHeures, FUniteMinutes}), ADuree);
    } else {
      return Echec(AChaine, Format(LoadResString(rsUniteInconnue_SS), {groupe.Unite, FUniteHeures}), ADuree);
    }
  }
  if (!heuresLues && !minutesLues) return Echec(AChaine, u"", ADuree);
  // Counted in 64 bits: a large number of hours must not wrap round.
  const TypeDuree duree = TypeDuree::DepuisUnitesReel(double(heures * 60 + minutes), 1440);
  ADuree = lecteur.Negatif() ? -duree : duree;
  return nullptr;
}

// ---------------------------------------------------------------------------

TFormateurDureeEnHeuresEtMinutesEtSecondes::TFormateurDureeEnHeuresEtMinutesEtSecondes(
    ChaineVue AUniteHeures, ChaineVue AUniteMinutes, ChaineVue AUniteSecondes, ChaineVue ASeparateurMilliers)
    : FUniteHeures(AUniteHeures),
      FUniteMinutes(AUniteMinutes),
      FUniteSecondes(AUniteSecondes),
      FSeparateurMilliers(ASeparateurMilliers),
      FMasqueUnites(MajusculesPuisMinuscules(AUniteHeures) + MajusculesPuisMinuscules(AUniteMinutes) +
                    MajusculesPuisMinuscules(AUniteSecondes)),
      FMasqueSeparateurMilliers(MajusculesPuisMinuscules(ASeparateurMilliers)) {}

Chaine TFormateurDureeEnHeuresEtMinutesEtSecondes::DureeEnChaine(TypeDuree ADuree) const {
  if (EstIndefinieOuInfinie(ADuree)) return u"";
  const uint64_t s = Magnitude(ADuree.EnUnites(86400));
  const Chaine texte = GrouperMilliers(UIntToStr(s / 3600), FSeparateurMilliers) + FUniteHeures + u" " +
                       DeuxChiffres((s % 3600) / 60) + FUniteMinutes + u" " + DeuxChiffres(s % 60) +
                       FUniteSecondes;
  return ADuree < 0.0 ? FormeNegative(texte) : texte;
}

IPtr<TErreurChaineEnDuree> TFormateurDureeEnHeuresEtMinutesEtSecondes::TryChaineEnDuree(ChaineVue AChaine,
                                                                                       TypeDuree& ADuree) const {
  TLecteurDuree lecteur(AChaine, FMasqueUnites, FMasqueSeparateurMilliers);
  int64_t heures = 0, minutes = 0, secondes = 0;
  bool heuresLues = false, minutesLues = false, secondesLues = false;
  while (!lecteur.Fini()) {
    TLecteurDuree::TGroupe groupe;
    Chaine detail;
    if (!lecteur.LireGroupe(groupe, detail)) return Echec(AChaine, detail, ADuree);
    if (AnsiSameText(groupe.Unite, FUniteHeures)) {
      if (heuresLues || minutesLues || secondesLues) return Echec(AChaine, u"", ADuree);
      heures = groupe.Nombre;
      heuresLues = true;
    } else if (groupe.PositionSeparateur >= 0) {
      return Echec(AChaine, lecteur.DetailSeparateur(groupe), ADuree);
    } else if (AnsiSameText(groupe.Unite, FUniteMinutes)) {
      if (minutesLues) return Echec(AChaine, u"", ADuree);
      if (groupe.Nombre >= 60)
        return Echec(AChaine, Format(LoadResString(rsNombreDeMinutesIncorrect_D), {groupe.Nombre}), ADuree);
      minutes = groupe.Nombre;
      heuresLues = minutesLues = true;
    } else if (groupe.Unite.empty() || AnsiSameText(groupe.Unite, FUniteSecondes)) {
      if (secondesLues) return Echec(AChaine, u"", ADuree);
      if (groupe.Nombre >= 60)
        return Echec(AChaine, Format(LoadResString(rsNombreDeSecondesIncorrect_D), {groupe.Nombre}), ADuree);
      secondes = groupe.Nombre;
      heuresLues = minutesLues = secondesLues = true;
    } else {
      return Echec(AChaine,
                   Format(LoadResString(rsUniteInconnue_SSSS),
                          {groupe.Unite, FUniteHeures, FUniteMinutes, FUniteSecondes}),
                   ADuree);
    }
  }
  if (!heuresLues && !minutesLues && !secondesLues) return Echec(AChaine, u"", ADuree);
  const TypeDuree duree = TypeDuree::DepuisUnitesReel(double(heures * 3600 + minutes * 60 + secondes), 86400);
  ADuree = lecteur.Negatif() ? -duree : duree;
  return nullptr;
}

// ---------------------------------------------------------------------------

Chaine TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(TypeDuree ADuree) const {
  if (EstIndefinieOuInfinie(ADuree)) return u"";
  return FormatFloat(LoadResString(rsFormatNombreDecimalDHeures), ADuree.FValeur * 24);
}

IPtr<TErreurChaineEnDuree> TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(ChaineVue AChaine,
                                                                                  TypeDuree& ADuree) const {
  double heures;
  if (!TryStrToFloat(AChaine, heures)) return Echec(AChaine, u"", ADuree);
  ADuree = TypeDuree{heures / 24};
  return nullptr;
}

Chaine TFormateurDureeEnHeuresEtCentiemes::DureeEnChaine(TypeDuree ADuree) const {
  return TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(ADuree.MinutesEnCentiemes());
}

IPtr<TErreurChaineEnDuree> TFormateurDureeEnHeuresEtCentiemes::TryChaineEnDuree(ChaineVue AChaine,
                                                                               TypeDuree& ADuree) const {
  IPtr<TErreurChaineEnDuree> erreur = TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(AChaine, ADuree);
  if (!erreur) ADuree = ADuree.CentiemesEnMinutes();
  return erreur;
}

Chaine TFormateurDureeEnHeuresEtCentiemesMinimise::DureeEnChaine(TypeDuree ADuree) const {
  if (EstIndefinieOuInfinie(ADuree)) return u"";
  return FloatToStr(ADuree.NombreCentiemes() / 100.0);
}

// ---------------------------------------------------------------------------

namespace {

struct TUniteDebogage {
  double Facteur;
  const char16_t* Pluriel;
  const char16_t* Singulier;
};

constexpr TUniteDebogage kUnitesDebogage[] = {
    {1, u"jours", u"jour"},
    {24, u"heures", u"heure"},
    {60, u"minutes", u"minute"},
    {60, u"secondes", u"seconde"},
    {1000, u"milli-secondes", u"milli-seconde"},
};

constexpr ChaineVue kNan = u"NAN";
constexpr ChaineVue kPlusInfini = u"+ infini";
constexpr ChaineVue kMoinsInfini = u"- infini";

}  // namespace

Chaine TFormateurDureePourDebogage::DureeEnChaine(TypeDuree ADuree) const {
  const double valeur = ADuree.FValeur;
  if (std::isnan(valeur)) return Chaine(kNan);
  if (std::isinf(valeur)) return Chaine(valeur > 0 ? kPlusInfini : kMoinsInfini);
  if (std::fabs(valeur) <= 1e-12) return u"0";
  Chaine texte = FloatToStr(valeur, ParametresDebogage()) + u" soit";
  if (valeur < 0) texte += u"- ";
  double reste = std::fabs(valeur);
  for (const TUniteDebogage& unite : kUnitesDebogage) {
    reste *= unite.Facteur;
    const double entier = std::trunc(reste);
    if (entier == 1)
      texte += Chaine(u" 1 ") + unite.Singulier;
    else if (entier > 1)
      texte += u" " + FormatFloat(u"0", entier, ParametresDebogage()) + u" " + unite.Pluriel;
    reste -= entier;
  }
  return texte;
}

IPtr<TErreurChaineEnDuree> TFormateurDureePourDebogage::TryChaineEnDuree(ChaineVue AChaine,
                                                                        TypeDuree& ADuree) const {
  if (AChaine == kNan) {
    ADuree = TypeDuree{std::numeric_limits<double>::quiet_NaN()};
    return nullptr;
  }
  if (AChaine == kPlusInfini || AChaine == kMoinsInfini) {
    const double infini = std::numeric_limits<double>::infinity();
    ADuree = TypeDuree{AChaine == kPlusInfini ? infini : -infini};
    return nullptr;
  }
  double jours;
  if (!TryStrToFloat(AChaine.substr(0, AChaine.find(u' ')), jours, ParametresDebogage()))
    return Echec(AChaine, u"", ADuree);
  ADuree = TypeDuree{jours};
  return nullptr;
}
