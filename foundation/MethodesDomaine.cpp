#include "foundation/MethodesDomaine.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/Calendrier.h"
#include "foundation/DomaineImage.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/ParametresFormat.h"

using namespace DomaineImage;

namespace {

uint64_t Membres(const TypeDomaine& ADomaine) { return ADomaine.Image() & kMasqueSemaines; }

TypeDomaine DepuisMembres(uint64_t AMembres) { return TypeDomaine::DepuisImage(AMembres & kMasqueSemaines); }

// The runs of a set, in week order.
struct TPlage {
  uint32_t Debut, Fin;
};

std::vector<TPlage> Plages(uint64_t AMembres) {
  std::vector<TPlage> plages;
  uint64_t reste = AMembres & kMasqueSemaines;
  while (reste != 0) {
    TPlage plage;
    PremierePlageImage(reste, plage.Debut, plage.Fin);
    plages.push_back(plage);
    reste &= ~Plage(plage.Debut, plage.Fin);
  }
  return plages;
}

}  // namespace

bool TMethodesDomaine::EstContinu(const TypeDomaine& ADomaine) {
  uint32_t debut, fin;
  bool estContinu;
  ADomaine.PremierePlage(debut, fin, estContinu);
  return estContinu;
}

void TMethodesDomaine::RendreContinu(TypeDomaine& ADomaine) {
  if (ADomaine.NombreSemaines() == 0) {
    ADomaine = DomaineVide;
    return;
  }
  ADomaine = DepuisMembres(Plage(ADomaine.PremiereSemaine(), ADomaine.DerniereSemaine()));
}

void TMethodesDomaine::RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine) {
  // The copy is cut to weeks 1 to 52: every turn removes at least one of its
  // weeks, so the walk ends.
  TypeDomaine copie = DepuisMembres(Membres(ADomaine));
  uint64_t resultat = Membres(ADomaine);
  while (Membres(copie) != 0) {
    uint32_t debut, fin;
    bool enQuinzaine;
    EstEnQuinzaine(copie, debut, fin, enQuinzaine);
    if (enQuinzaine) resultat |= Plage(debut, fin);
    copie = DepuisMembres(Membres(copie) & ~Plage(debut, fin));
  }
  ADomaine = DepuisMembres(resultat);
}

void TMethodesDomaine::SupprimerLesSemaines(uint32_t ADebut, uint32_t AFin, TypeDomaine& ADomaine) {
  if (AFin < ADebut) return;
  ADomaine = DepuisMembres(Membres(ADomaine) & ~Plage(ADebut, AFin));
}

void TMethodesDomaine::InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque) {
  ADomaine = DepuisMembres(ADomaine.Image() ^ AMasque.Image());
}

uint32_t TMethodesDomaine::RangSemaine(uint32_t ASemaine, const TypeDomaine& ADomaine) {
  const bool membre = ASemaine >= 1 && ADomaine.Contient(ASemaine);
  uint32_t rang = 0;
  const uint32_t derniere = std::min(ASemaine, kSemaineMaxBit);
  for (uint32_t semaine = 1; semaine <= derniere; ++semaine)
    if (ADomaine.Contient(semaine) == membre) ++rang;
  // Weeks above 55 are never members.
  if (!membre && ASemaine > kSemaineMaxBit) rang += ASemaine - kSemaineMaxBit;
  return rang;
}

bool TMethodesDomaine::PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2) {
  return DomaineEnInt64(ADomaine1) > DomaineEnInt64(ADomaine2);
}

TypeDomaine TMethodesDomaine::PremieresSemaines(const TypeDomaine& ADomaine, int32_t ANombreSemaines) {
  TypeDomaine resultat;
  int32_t pris = 0;
  for (uint32_t semaine = 1; semaine <= kSemaineMax && pris < ANombreSemaines; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    resultat.Inclure(uint8_t(semaine));
    ++pris;
  }
  return resultat;
}

bool TMethodesDomaine::Etendre(int32_t ANombreSemainesAvant, int32_t ANombreSemainesApres,
                               const TypeDomaine& ADomaine, TypeDomaine& ADomaineEtendu) {
  uint64_t resultat = 0;
  uint64_t copie = Membres(ADomaine);
  while (copie != 0) {
    uint32_t a, b;
    PremierePlageImage(copie, a, b);
    const bool derniere = (copie & ~Plage(a, b)) == 0;
    const int64_t debut = ANombreSemainesAvant < int64_t(a) ? int64_t(a) - ANombreSemainesAvant : 1;
    const int64_t fin = std::min<int64_t>(int64_t(b) + ANombreSemainesApres, kSemaineMax);
    resultat |= Plage(debut, fin);
    // The run itself leaves the copy too: negative widths must not stall the
    // walk.
    copie &= ~(resultat | Plage(a, b));
    if (derniere) break;
  }
  ADomaineEtendu = DepuisMembres(resultat);
  return !(ADomaineEtendu == ADomaine);
}

void TMethodesDomaine::EstEnQuinzaine(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin,
                                      bool& AEstEnQuinzaine) {
  ADebut = 0;
  AFin = 0;
  AEstEnQuinzaine = false;
  const std::vector<TPlage> plages = Plages(Membres(ADomaine));
  if (plages.empty()) return;
  ADebut = plages[0].Debut;
  AFin = plages[0].Fin;
  if (plages[0].Fin > plages[0].Debut || plages.size() == 1) return;
  for (size_t i = 1; i < plages.size(); ++i) {
    if (plages[i].Debut != plages[i].Fin || plages[i].Debut != AFin + 2) break;
    AFin = plages[i].Debut;
    AEstEnQuinzaine = true;
  }
}

TypeDomaine TMethodesDomaine::CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit,
                                              bool ADateComprise) {
  const int32_t semaine = TMethodesCalendrier::NumeroSemaine(ADate, APremiereDate, false);
  if (semaine <= 0) return DomaineVide;
  if (semaine > int32_t(kSemaineMax)) return AOnRemplit ? DomaineComplet : DomaineVide;
  if (!AOnRemplit) return DepuisMembres(Plage(semaine, semaine));
  return DepuisMembres(Plage(1, ADateComprise ? semaine : semaine - 1));
}

TypeDomaine TMethodesDomaine::CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate) {
  const int32_t a = TMethodesCalendrier::NumeroSemaine(ADateDebut, APremiereDate, false);
  const int32_t b = TMethodesCalendrier::NumeroSemaine(ADateFin, APremiereDate, false);
  if (a < 1 || a > int32_t(kSemaineMax) || b < 1 || b > int32_t(kSemaineMax)) return DomaineVide;
  return DepuisMembres(Plage(std::min(a, b), std::max(a, b)));
}

TypeDomaine TMethodesDomaine::CreerDepuisString(ChaineVue AValeur) {
  TypeDomaine domaine;
  if (AValeur.size() < kSemaineMax) return domaine;
  for (uint32_t semaine = 1; semaine <= kSemaineMax; ++semaine)
    if (AValeur[semaine - 1] != u'0') domaine.Inclure(uint8_t(semaine));
  return domaine;
}

Chaine TMethodesDomaine::ToStringWithoutBracket(const TypeDomaine& AValeur) {
  Chaine texte(kSemaineMax, u'0');
  for (uint32_t semaine = 1; semaine <= kSemaineMax; ++semaine)
    if (AValeur.Contient(semaine)) texte[semaine - 1] = u'1';
  return texte;
}

namespace {

// The long-form content read into a list of numbers. A range runs upwards
// from its start to its end, going round from 53 to 1; its bounds must lie
// in 1 to 53 so that the walk meets its end, and equal bounds give that one
// number. False for a piece that is not an integer, a bound outside 1 to 53
// or a range left open.
bool LireNumeros(ChaineVue AContenu, std::vector<int32_t>& ANumeros) {
  constexpr int32_t kBorneMax = 53;
  bool plageOuverte = false;
  int32_t debutPlage = 0;
  size_t position = 0;
  while (position < AContenu.size()) {
    const size_t virgule = AContenu.find(u',', position);
    const size_t point = AContenu.find(u'.', position);
    const size_t fin = std::min(virgule, point);
    const ChaineVue morceau = AContenu.substr(position, fin == ChaineVue::npos ? ChaineVue::npos : fin - position);
    const bool suiviDUnPoint = fin != ChaineVue::npos && fin == point;
    position = fin == ChaineVue::npos ? AContenu.size() : fin + 1;
    // ".." separates the two bounds: the empty piece between the dots.
    if (suiviDUnPoint && morceau.empty()) continue;
    int32_t numero;
    if (!TryStrToInt(morceau, numero)) return false;
    if (suiviDUnPoint) {
      plageOuverte = true;
      debutPlage = numero;
    } else if (!plageOuverte) {
      ANumeros.push_back(numero);
    } else {
      if (debutPlage < 1 || debutPlage > kBorneMax || numero < 1 || numero > kBorneMax) return false;
      for (int32_t n = debutPlage;; n = n == kBorneMax ? 1 : n + 1) {
        ANumeros.push_back(n);
        if (n == numero) break;
      }
      plageOuverte = false;
    }
  }
  return !plageOuverte;
}

// The Monday of ISO week ASemaine of AAnnee; false when the year has no such
// week.
bool LundiSemaineIso(int AAnnee, int32_t ASemaine, TDateTime& ALundi) {
  TDateTime quatreJanvier;
  if (ASemaine < 1 || ASemaine > 53 || !TryEncodeDate(AAnnee, 1, 4, quatreJanvier)) return false;
  // 4 January is always in week 1; DayOfWeek counts from Sunday.
  const TDateTime lundiSemaine1 = quatreJanvier - (DayOfWeek(quatreJanvier) + 5) % 7;
  ALundi = lundiSemaine1 + 7.0 * (ASemaine - 1);
  uint16_t anneeIso;
  return WeekOfTheYear(ALundi, anneeIso) == ASemaine && anneeIso == AAnnee;
}

}  // namespace

TypeDomaine TMethodesDomaine::CreerDepuisStrDomaine(ChaineVue AValeur, bool ACalendaire,
                                                    TDateTime APremiereDate) {
  const Chaine texte = Trim(AValeur);
  if (texte.empty() || texte.front() != u'[' || texte.find(u']') != texte.size() - 1) return DomaineVide;
  std::vector<int32_t> numeros;
  if (!LireNumeros(ChaineVue(texte).substr(1, texte.size() - 2), numeros)) return DomaineVide;
  TypeDomaine domaine;
  if (!ACalendaire) {
    for (const int32_t numero : numeros)
      if (numero >= 1 && numero <= int32_t(kSemaineMax)) domaine.Inclure(uint8_t(numero));
    return domaine;
  }
  int anneePremiere, mois, jour;
  DecodeDate(APremiereDate, anneePremiere, mois, jour);
  const int32_t semainePremiere = WeekOfTheYear(APremiereDate);
  for (const int32_t numero : numeros) {
    TDateTime lundi;
    if (!LundiSemaineIso(numero >= semainePremiere ? anneePremiere : anneePremiere + 1, numero, lundi)) continue;
    const uint32_t semaine = CreerDepuisDates(lundi, lundi, APremiereDate).PremiereSemaine();
    if (semaine != 0) domaine.Inclure(uint8_t(semaine));
  }
  return domaine;
}

Chaine TMethodesDomaine::ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire, TDateTime APremiereDate) {
  return u"[" +
         TexteDesPlages(ADomaine.Image(),
                        [&](uint32_t ASemaine) {
                          return TMethodesCalendrier::NumeroSemaineEnChaine(ASemaine, APremiereDate, ACalendaire);
                        }) +
         u"]";
}

Chaine TMethodesDomaine::ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                             bool AAvecSemainesCalendaires) {
  const uint32_t premiere = ADomaine.PremiereSemaine();
  const uint32_t derniere = ADomaine.DerniereSemaine();
  Chaine texte = LoadResString(rsDomaineSemaine) + u" " +
                 TMethodesCalendrier::NumeroSemaineEnChaine(premiere, APremiereDate, AAvecSemainesCalendaires);
  if (premiere != derniere)
    texte += u" - " + TMethodesCalendrier::NumeroSemaineEnChaine(derniere, APremiereDate, AAvecSemainesCalendaires);
  return texte;
}

namespace {

// The picture of a date: counts of weekday-name, day, month and year letters.
struct TImageDate {
  int Jours = 0;
  int ChiffresJour = 0;
  int Mois = 0;
  int Annees = 0;
  bool AnneeOptionnelle = false;
};

int CompterEnTete(Chaine& AFormat, Char ALettre) {
  size_t compte = 0;
  while (compte < AFormat.size() && AFormat[compte] == ALettre) ++compte;
  AFormat = Trim(ChaineVue(AFormat).substr(compte));
  return int(compte);
}

// Reads the letter counts from what follows the keyword.
TImageDate LireImage(ChaineVue AReste) {
  TImageDate image;
  Chaine reste = Trim(AReste);
  image.Jours = CompterEnTete(reste, u'j');
  image.ChiffresJour = CompterEnTete(reste, u'd');
  image.Mois = CompterEnTete(reste, u'm');
  if (reste.starts_with(u"fyy"))
    image.AnneeOptionnelle = true;
  else if (reste.find(u'y') != Chaine::npos)
    image.Annees = CompterEnTete(reste, u'y');
  return image;
}

Chaine EcrireDate(TDateTime ADate, int AJours, int AChiffresJour, int AMois, int AAnnees) {
  const Chaine separateur = AMois == 2 ? u"/" : u" ";
  Chaine picture = Trim(Chaine(size_t(AJours), u'd') + u" " + Chaine(size_t(AChiffresJour), u'd') + separateur +
                        Chaine(size_t(AMois), u'm') + separateur + Chaine(size_t(AAnnees), u'y'));
  if (!picture.empty() && picture.back() == u'/') picture.pop_back();
  return Trim(FormatDateTime(picture, ADate, FormatSettings()));
}

TDateTime DebutDeSemaine(TDateTime ADateDebutPremiereSemaine, uint32_t ASemaine, uint32_t AIndJour) {
  return Int(ADateDebutPremiereSemaine) + 7.0 * (int64_t(ASemaine) - 1) + AIndJour;
}

}  // namespace

Chaine TMethodesDomaine::ToStrDate(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                   TDateTime ADateMin, TDateTime ADateMax, uint32_t AIndJourSemDeb,
                                   uint32_t AIndJourSemFin, ChaineVue AFormatDate) {
  if (ADomaine.NombreSemaines() == 0) return u"?";
  const bool seul = ADomaine.NombreSemaines() == 1 && AIndJourSemDeb == AIndJourSemFin;
  Chaine format = LowerCase(Trim(AFormatDate));
  Chaine tete, milieu;
  bool tiret = false;
  if (Pos(u"au", format) > 0) {
    if (!seul) milieu = LoadResString(rsDomaineAu);
    if (Pos(u"du", format) > 0) {
      tete = LoadResString(seul ? rsDomaineLe : rsDomaineDu);
      format.erase(0, 4);
    } else {
      format.erase(0, 2);
    }
  } else if (Pos(u"entrele", format) > 0) {
    if (seul) {
      tete = LoadResString(rsDomaineLe);
    } else {
      tete = LoadResString(rsDomaineEntreLe);
      milieu = LoadResString(rsDomaineEtLe);
    }
    format.erase(0, 7);
  } else if (Pos(u"tiret", format) > 0) {
    if (!seul) milieu = u"-";
    format.erase(0, 5);
    tiret = true;
  }
  if (!tete.empty()) tete += u" ";
  if (!milieu.empty()) milieu = u" " + milieu + u" ";

  TImageDate image = LireImage(format);
  TDateTime debut = DebutDeSemaine(ADateDebutPremiereSemaine, ADomaine.PremiereSemaine(), AIndJourSemDeb);
  if (debut < ADateMin) debut = Int(ADateMin);
  TDateTime fin = DebutDeSemaine(ADateDebutPremiereSemaine, ADomaine.DerniereSemaine(), AIndJourSemFin);
  if (fin > ADateMax) fin = Int(ADateMax);

  if (seul) return Trim(tete + EcrireDate(debut, image.Jours, image.ChiffresJour, image.Mois, image.Annees));

  int anneeDebut, moisDebut, jourDebut, anneeFin, moisFin, jourFin;
  DecodeDate(debut, anneeDebut, moisDebut, jourDebut);
  DecodeDate(fin, anneeFin, moisFin, jourFin);
  if (image.AnneeOptionnelle && anneeDebut != anneeFin) image.Annees = 2;
  const Chaine texteFin = EcrireDate(fin, image.Jours, image.ChiffresJour, image.Mois, image.Annees);
  int anneesDebut = image.Annees;
  int chiffresMoisDebut = image.Mois;
  // What the end date already says is not repeated in the start date.
  if (!tiret) {
    if (image.Annees > 0 && image.Mois > 2 && anneeDebut == anneeFin) anneesDebut = 0;
    if (image.Mois > 2 && anneeDebut == anneeFin && moisDebut == moisFin) chiffresMoisDebut = 0;
  }
  const Chaine texteDebut = EcrireDate(debut, image.Jours, image.ChiffresJour, chiffresMoisDebut, anneesDebut);
  return Trim(tete + texteDebut + milieu + texteFin);
}

Chaine TMethodesDomaine::ToStrDatePremiereSemaine(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                                  TDateTime ADateMin, uint32_t AIndJourSemDeb,
                                                  ChaineVue AFormatDate) {
  if (ADomaine.NombreSemaines() == 0) return u"?";
  Chaine format = LowerCase(Trim(AFormatDate));
  Chaine tete;
  if (format.starts_with(u"le")) {
    tete = LoadResString(rsDomaineLe) + u" ";
    format.erase(0, 2);
  }
  const TImageDate image = LireImage(format);
  TDateTime date = DebutDeSemaine(ADateDebutPremiereSemaine, ADomaine.PremiereSemaine(), AIndJourSemDeb);
  if (date < ADateMin) date = ADateMin;
  return Trim(tete + EcrireDate(date, image.Jours, image.ChiffresJour, image.Mois, image.Annees));
}

Chaine TMethodesDomaine::ToStrDates(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                    TDateTime ADateMin, TDateTime ADateMax, uint32_t AIndJourSemDeb,
                                    uint32_t AIndJourSemFin, ChaineVue AFormatDate) {
  return ToStrDatesAvecSeparateur(ADomaine, ADateDebutPremiereSemaine, ADateMin, ADateMax, AIndJourSemDeb,
                                  AIndJourSemFin, AFormatDate, u"");
}

Chaine TMethodesDomaine::ToStrDatesAvecSeparateur(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                                  TDateTime ADateMin, TDateTime ADateMax, uint32_t AIndJourSemDeb,
                                                  uint32_t AIndJourSemFin, ChaineVue AFormatDate,
                                                  ChaineVue ASeparateur) {
  Chaine texte;
  for (const TPlage& plage : Plages(Membres(ADomaine))) {
    if (!texte.empty() && !ASeparateur.empty()) texte += u" " + Chaine(ASeparateur);
    texte += u" " + ToStrDate(DepuisMembres(Plage(plage.Debut, plage.Fin)), ADateDebutPremiereSemaine, ADateMin,
                              ADateMax, AIndJourSemDeb, AIndJourSemFin, AFormatDate);
  }
  return Trim(texte);
}

Chaine TMethodesDomaine::TraceDebug(const void* AEnsemble, int32_t AMax) {
  const uint8_t* octets = static_cast<const uint8_t*>(AEnsemble);
  auto membre = [&](int32_t AElement) { return (octets[AElement / 8] >> (AElement % 8) & 1) != 0; };
  Chaine texte;
  int32_t element = 0;
  while (element <= AMax) {
    if (!membre(element)) {
      ++element;
      continue;
    }
    const int32_t debut = element;
    while (element + 1 <= AMax && membre(element + 1)) ++element;
    if (!texte.empty()) texte += u",";
    texte += IntToStr(debut);
    if (element > debut) texte += u".." + IntToStr(element);
    ++element;
  }
  return u"[" + texte + u"]";
}

int64_t TMethodesDomaine::DomaineEnInt64(const TypeDomaine& ADomaine) { return int64_t(ADomaine.Image()); }

TypeDomaine TMethodesDomaine::Int64EnDomaine(int64_t AValeur) { return TypeDomaine::DepuisImage(uint64_t(AValeur)); }

uint32_t TMethodesDomaine::TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine) {
  uint32_t valeur = 0;
  for (uint32_t mois = 1; mois <= 13; ++mois)
    if (ADomaine.Contient(mois)) valeur |= 1u << (mois - 1);
  return valeur;
}

TypeDomaineMensuel TMethodesDomaine::CardinalToTypeDomaineMensuel(uint32_t AValeur) {
  TypeDomaineMensuel domaine;
  for (uint32_t mois = 1; mois <= 13; ++mois)
    if ((AValeur >> (mois - 1) & 1) != 0) domaine.Inclure(mois);
  return domaine;
}

TypeDomaine TMethodesDomaine::SemainesDuMois(uint8_t AMois, TDateTime APremiereDate) {
  if (AMois < 1 || AMois > 13) return DomaineVide;
  int32_t debut, fin;
  TMethodesCalendrier::CalculerSemainesDuMoisNumero(AMois, APremiereDate, debut, fin, true);
  return DepuisMembres(Plage(debut, fin));
}
