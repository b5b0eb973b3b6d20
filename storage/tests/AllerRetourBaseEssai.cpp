#include "storage/tests/AllerRetourBaseEssai.h"

#include <cstring>

#include "base/BaseXiVlm.h"

#include "datacore/BaseXi.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "datacore/Referencement.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/I_Resultat.h"
#include "foundation/InfosChamps.h"
#include "platform/DateHeure.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "storage/tests/NetBaseStockageEssai.h"

namespace AllerRetourBaseEssai {

using Type_ProduitMorvaneKelsa::CreerVersion;

TypeVersion VersionAllerRetour() { return CreerVersion({21, 0, 0, 0}); }

TBaseAllerRetour::TBaseAllerRetour(bool AAvecParametres)
    : BaseXi(NouvelleBaseXiTrvEssai()), Personnalisation(new TPersonnalisationViraMelEssai()) {
  Base = std::make_unique<TNetBaseAllerRetour>(
      0, nullptr, AAvecParametres ? ClasseFichierParametres<TNetFichierParametresVLM>() : nullptr, nullptr,
      Personnalisation->CommeInterface(), 0, BaseXi.get());
  Base->GetFichierParametres()->SetExtension(u".vlm");
  Base->SetProduit(PMK_VIRAMEL);
  Base->SetVersionDonnees(VersionAllerRetour(), true);
}

TBaseAllerRetour::~TBaseAllerRetour() {
  // The stored tables detach themselves from the tables: the base goes first.
  Base.reset();
  BaseXi.reset();
}

TBaseClientServeur::TBaseClientServeur() : Personnalisation(new TPersonnalisationViraMelEssai()) {
  BaseXi.reset(TBaseXi::Creer<TBaseXiVlm>(0));
  Base = std::make_unique<TNetBaseClientServeurVLM>(0, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(),
                                                    nullptr, Personnalisation->CommeInterface(), 0, BaseXi.get());
}

TBaseClientServeur::~TBaseClientServeur() {
  Base->FermerBase(false, 0, nullptr, 0);
  // The stored tables detach themselves from the tables: the base goes first.
  Base.reset();
  BaseXi.reset();
}

THorlogeArretee::THorlogeArretee() { FixerHorloge(EncodeDate(2025, 10, 6) + EncodeTime(9, 30, 0, 0)); }
THorlogeArretee::~THorlogeArretee() { LibererHorloge(); }

std::vector<uint8_t> FluxDeFichier(const std::vector<uint8_t>& AFichier) {
  std::vector<uint8_t> flux(4);
  for (int i = 0; i < 4; ++i) flux[i] = static_cast<uint8_t>(AFichier.size() >> (8 * i));
  flux.insert(flux.end(), AFichier.begin(), AFichier.end());
  return flux;
}

std::vector<TNetXi*> TablesStockees(TNetBase& ABase) {
  std::vector<TNetXi*> tables;
  for (int32_t i = 0; i < ABase.NbNetXi(); ++i)
    if (TNetXi* netXi = ABase.GetNetXi(i); netXi != nullptr && netXi->GetXi() != nullptr) tables.push_back(netXi);
  return tables;
}

std::vector<uint8_t> EcrireBase(TNetBase& ABase, std::string& AErreur) {
  TBytesStream flux;
  {
    TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
    IPtr<IResultat> erreur;
    ABase.Ecrire(&formatter, nullptr, erreur, nullptr);
    AErreur = erreur ? ArbreResultatStockage(erreur) : std::string();
  }
  return flux.Octets();
}

std::string LireBase(TNetBase& ABase, const std::vector<uint8_t>& AOctets, bool& AToutLu) {
  TBytesStream flux(AOctets);
  TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  IPtr<IResultat> erreur;
  ABase.LireDepuisFluxAgglomere(&formatter, nullptr, erreur);
  AToutLu = flux.GetPosition() == flux.GetSize();
  return erreur ? ArbreResultatStockage(erreur) : std::string();
}

// ---------------------------------------------------------------- generic rows

void RemplirValeur(void* AValeur, const TTypeInfo* AType, int32_t ARang) {
  if (AType == nullptr) return;
  switch (AType->Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar: {
      if (AType->Max <= AType->Min) return;
      int64_t valeur = 1 + ARang % 5;
      if (valeur > AType->Max) valeur = AType->Max;
      if (valeur < AType->Min) valeur = AType->Min;
      EcrireOrdinal(AValeur, *AType, valeur);
      return;
    }
    case tkEnumeration:
      if (AType->Max > AType->Min) EcrireOrdinal(AValeur, *AType, AType->Min + 1);
      return;
    case tkInt64: {
      const int64_t valeur = 11 + ARang;
      std::memcpy(AValeur, &valeur, sizeof valeur);
      return;
    }
    case tkFloat:
      switch (AType->TypeFlottant) {
        case ftSingle: {
          const float valeur = 1.5f + static_cast<float>(ARang);
          std::memcpy(AValeur, &valeur, sizeof valeur);
          return;
        }
        case ftDouble: {
          // 2025-09-02 onwards for the dates; any double for the others.
          const double valeur = 45902.0 + ARang;
          std::memcpy(AValeur, &valeur, sizeof valeur);
          return;
        }
        default: return;
      }
    case tkSet: {
      if (AType->Max < AType->Min) return;
      const int64_t element = AType->Max > AType->Min ? AType->Min + 1 : AType->Min;
      const int64_t bit = element - (AType->Min / 8) * 8;
      static_cast<uint8_t*>(AValeur)[bit / 8] |= static_cast<uint8_t>(1u << (bit % 8));
      return;
    }
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString: *static_cast<Chaine*>(AValeur) = Chaine(1, static_cast<char16_t>(u'A' + ARang % 26)); return;
    case tkArray:
      if (AType->TypeElement == nullptr) return;
      for (int32_t i = 0; i < AType->NombreElements; ++i)
        RemplirValeur(static_cast<uint8_t*>(AValeur) + i * AType->TypeElement->Taille, AType->TypeElement, ARang + i);
      return;
    case tkDynArray: {
      if (AType->TypeElement == nullptr || AType->Tableau == nullptr) return;
      AType->Tableau->SetLongueur(AValeur, 1);
      RemplirValeur(AType->Tableau->Elements(AValeur), AType->TypeElement, ARang);
      return;
    }
    case tkRecord: {
      // A value list (a count, then its storage): one element, counted.
      if (EstListeValeurs(*AType)) {
        RemplirValeur(static_cast<uint8_t*>(AValeur) + AType->Champs[1].Offset, AType->Champs[1].Type, ARang);
        const int32_t un = 1;
        std::memcpy(static_cast<uint8_t*>(AValeur) + AType->Champs[0].Offset, &un, sizeof un);
        return;
      }
      const int32_t champs = NombreChampsSansVariante(*AType);
      for (int32_t i = 0; i < champs; ++i)
        RemplirValeur(static_cast<uint8_t*>(AValeur) + AType->Champs[i].Offset, AType->Champs[i].Type, ARang + i);
      return;
    }
    default: return;
  }
}

bool EstListeValeurs(const TTypeInfo& AType) {
  return AType.NombreChamps == 2 && ChaineVue(AType.Champs[0].Nom) == u"FCount" && AType.Champs[1].Type != nullptr &&
         AType.Champs[1].Type->Kind == tkDynArray;
}

int32_t NombreChampsSansVariante(const TTypeInfo& AType) {
  int32_t fin = 0;
  for (int32_t i = 0; i < AType.NombreChamps; ++i) {
    const TChampTypeInfo& champ = AType.Champs[i];
    if (champ.Offset < fin) return i;
    fin = champ.Offset + (champ.Type != nullptr ? champ.Type->Taille : 0);
  }
  return AType.NombreChamps;
}

uint32_t LireCardinal(const void* ARecord, const TInfoChamp* AChamp) {
  uint32_t valeur = 0;
  std::memcpy(&valeur, static_cast<const uint8_t*>(ARecord) + AChamp->Offset(), sizeof valeur);
  return valeur;
}

void EcrireCardinal(void* ARecord, const TInfoChamp* AChamp, uint32_t AValeur) {
  std::memcpy(static_cast<uint8_t*>(ARecord) + AChamp->Offset(), &AValeur, sizeof AValeur);
}

uint32_t PremiereRangeePossible(TReferencement* AReference, TXiClientServeur_* ADestination, const void* ARecord) {
  if (ADestination == nullptr) return 0;
  for (uint32_t numero : *ADestination)
    if (!TListeValInterdites::Contient(AReference->ValeursInterdites(ARecord), numero)) return numero;
  return 0;
}

const TTypeInfo& TypeGenre(const TReferencementParGenre& AReference) {
  static const TTypeInfo octet = TypeInfoEntier<uint8_t>(u"Byte");
  static const TTypeInfo mot = TypeInfoEntier<uint16_t>(u"Word");
  static const TTypeInfo entier = TypeInfoEntier<int32_t>(u"Integer");
  const TInfoChamp* champ = AReference.ChampGenre();
  if (champ->TypeInfo() != nullptr && champ->TypeInfo()->Kind == tkEnumeration) return *champ->TypeInfo();
  return champ->Size() == 1 ? octet : champ->Size() == 2 ? mot : entier;
}

std::vector<int64_t> GenresPossibles(TReferencementParGenre* AReference, void* ARecord) {
  const TTypeInfo& type = TypeGenre(*AReference);
  const int64_t min = type.Kind == tkEnumeration ? type.Min : 0;
  const int64_t max = type.Kind == tkEnumeration ? type.Max : 31;
  void* adresse = static_cast<uint8_t*>(ARecord) + AReference->ChampGenre()->Offset();
  const int64_t initial = LireOrdinal(adresse, type);
  std::vector<int64_t> genres;
  for (int64_t genre = min; genre <= max; ++genre) {
    EcrireOrdinal(adresse, type, genre);
    if (PremiereRangeePossible(AReference, AReference->TableDestination(ARecord), ARecord) != 0)
      genres.push_back(genre);
  }
  EcrireOrdinal(adresse, type, initial);
  return genres;
}

bool PoserReferences(TXiClientServeur_* ATable, void* ARecord, int32_t ACombinaison, const TChoixRangee& AChoix) {
  int32_t reste = ACombinaison;
  for (TReferencement* reference : ATable->Referencements()) {
    auto* parGenre = dynamic_cast<TReferencementParGenre*>(reference);
    if (parGenre == nullptr) continue;
    const std::vector<int64_t> genres = GenresPossibles(parGenre, ARecord);
    if (genres.empty()) continue;
    EcrireOrdinal(static_cast<uint8_t*>(ARecord) + parGenre->ChampGenre()->Offset(), TypeGenre(*parGenre),
                  genres[size_t(reste) % genres.size()]);
    reste /= static_cast<int32_t>(genres.size());
  }
  if (reste > 0) return false;
  bool complet = true;
  for (TReferencement* reference : ATable->Referencements()) {
    auto* impl = dynamic_cast<TImplReferencement*>(reference);
    if (impl == nullptr) continue;
    TXiClientServeur_* destination = reference->TableDestination(ARecord);
    // A table pointing at itself: its first row points nowhere.
    const uint32_t numero =
        destination == ATable && ATable->NbArticles() == 0 ? 0 : AChoix(reference, destination, ARecord);
    EcrireCardinal(ARecord, reference->Champ(),
                   numero != 0 && impl->ParIdent() ? destination->GetIdentDeNumero(numero) : numero);
    if (numero == 0 && !impl->NullAutorise()) complet = false;
  }
  return complet;
}

// The first row of a table that refers to itself could not point at a row
// of its table when it was made: it points at itself, which is also what the
// tables whose links rebuild such a field (a course's parent, a forecast
// service's parent, a subject-MEF row's mother) give a row without link.
void PointerSurElleMeme(TXiClientServeur_* ATable, uint32_t ANumero) {
  void* record = ATable->AllouerBufferTmp(true);
  ATable->CopierArticle(ANumero, record);
  bool modifie = false;
  for (TReferencement* reference : ATable->Referencements()) {
    auto* impl = dynamic_cast<TImplReferencement*>(reference);
    if (impl == nullptr || dynamic_cast<TReferencementParGenre*>(reference) != nullptr ||
        reference->TableDestination(record) != ATable || LireCardinal(record, reference->Champ()) != 0)
      continue;
    EcrireCardinal(record, reference->Champ(), impl->ParIdent() ? ATable->GetIdentDeNumero(ANumero) : ANumero);
    modifie = true;
  }
  if (modifie) ATable->Modifier(ANumero, record);
  ATable->LibererBufferTmp(record, true);
}

std::string RefusEcriture(TNetXi* ANetXi, uint32_t ANumero) {
  TBytesStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  IPtr<IResultat> erreur;
  ANetXi->EcrireArticle(&formatter, ANumero, erreur);
  return erreur ? ArbreResultatStockage(erreur) : std::string();
}

std::string CreerRangee(TXiClientServeur_* ATable, TNetXi* ANetXi, const TChoixRangee& AChoix) {
  const TTypeInfo* type = ATable->DescriptionArticle().TypeInfo;
  std::string refus;
  for (int32_t choix = 0; choix < 64; ++choix) {
    void* record = ATable->AllouerBufferTmp(true);
    bool fin = false;
    try {
      ATable->InitialiserArticle(record);
      for (int32_t i = 0; i < type->NombreChamps; ++i) {
        const TChampTypeInfo& champ = type->Champs[i];
        if (ATable->ChampIdent() != nullptr && champ.Offset == ATable->ChampIdent()->Offset()) continue;
        RemplirValeur(static_cast<uint8_t*>(record) + champ.Offset, champ.Type, i);
      }
      if (!PoserReferences(ATable, record, choix, AChoix)) {
        if (choix == 0) refus = "reference sans destination";
        fin = true;
      } else {
        const uint32_t numero = ATable->Creer(record);
        PointerSurElleMeme(ATable, numero);
        // The stored form must take it as it is.
        refus = RefusEcriture(ANetXi, numero);
        if (!refus.empty()) {
          ATable->Supprimer(numero);
        } else {
          fin = true;
        }
      }
    } catch (const Exception& e) {
      refus = VersUtf8(e.Message());
    } catch (const std::exception& e) {
      refus = e.what();
    }
    ATable->LibererBufferTmp(record, true);
    if (fin) break;
  }
  return refus;
}

std::map<std::string, std::string> RemplirChaqueTable(TNetBase& ABase) {
  const std::vector<TNetXi*> tables = TablesStockees(ABase);
  std::map<std::string, std::string> refus;
  for (int32_t passe = 0; passe < 8; ++passe) {
    bool progres = false;
    refus.clear();
    for (TNetXi* netXi : tables) {
      if (netXi->GetXi()->NbArticles() > 0) continue;
      const std::string r = CreerRangee(netXi->GetXi(), netXi, &PremiereRangeePossible);
      if (r.empty())
        progres = true;
      else
        refus[VersUtf8(netXi->GetNom())] = r;
    }
    if (!progres) break;
  }
  return refus;
}

// ---------------------------------------------------------------- comparison

namespace {

// The fields of the in-memory rows that the current stored forms do not
// carry, by stored table: they come back with the value a read gives them.
struct TChampNonStocke {
  const char* Table;
  const char* Champ;
};
const TChampNonStocke cChampsNonStockes[] = {
    // Selection and display flags of the displayed lists: a row read takes
    // them as shown (selected, visible).
    {"CLASSE", "EstExtrait"},
    {"CLASSE", "EstExtraitPostBac"},
    {"CLASSE", "Visible"},
    {"CONSEILDECLASSE", "EstExtrait"},
    {"COURS", "EstExtrait"},
    {"DEVOIR", "EstExtraitListe"},
    {"DEVOIR", "EstExtraitPeriode"},
    {"DOSSIER", "EstExtrait"},
    {"ELEVE", "EstExtrait"},
    {"ELEVE", "EstExportePostBac"},
    {"ENTREPRISE", "EstExtrait"},
    {"EVALUATION", "EstExtrait"},
    {"EVALUATIONHISTORIQUE", "EstExtrait"},
    {"GROUPE", "EstExtrait"},
    {"GROUPE", "Visible"},
    {"INSPECTEURPEDAGOGIQUE", "EstExtrait"},
    {"LETTRETYPE", "EstExtrait"},
    {"MAITREDESTAGE", "EstExtrait"},
    {"MATIERE", "EstExtraite"},
    {"METAMATIERE", "EstAffichee"},
    {"PERSONNEL", "EstExtrait"},
    {"PROFESSEUR", "EstExtrait"},
    {"RENCONTRE", "EstExtraite"},
    {"RESPONSABLE", "EstExtrait"},
    {"SALLE", "EstExtraite"},
    {"SERVICE", "Visible"},
    // Display orders and sort values: the current forms do not carry them
    // (some old grade-book forms did).
    {"MATIERE", "ValeurTriMatiere"},
    {"MEDIA", "Ordre"},
    {"METAMATIERE", "Ordre"},
    {"NATURE", "Ordre"},
    {"RELATIONNIVEAUMETAMATIERE", "Ordre"},
    {"RELATIONNIVEAUMETAMATIERE", "EstAffiche"},
    {"ZONE", "Ordre"},
    // Working fields of the timetable and of the forecast.
    {"COURS", "AlternanceAutomatique"},
    {"COURS", "AnciennePlace"},
    {"COURS", "DansDomaine"},
    {"COURS", "Familles"},
    {"COURS", "Homogeneite"},
    {"COURS", "NumeroServiceEVS"},
    {"COURS", "ValeurTri1"},
    {"COURS", "ValeurTri2"},
    {"PARTIEDECLASSE", "Fantomitude"},
    {"PROFESSEUR", "AHE"},
    {"PROFESSEUR", "Decharge"},
    {"PROFESSEUR", "DemiJourneesAbsence"},
    {"PROFESSEUR", "DureeRestante"},
    {"PROFESSEUR", "OccupationPonderee"},
    {"RELATIONPROFNIVEAU", "DureeNiveau"},
    {"RELATIONPROFNIVEAU", "NombreClasses"},
    {"RENCONTRE", "RaisonEchec"},
    // Working values of the administrative import, in memory only.
    {"ELEVEGEP", "ATraiter"},
    {"ELEVEGEP", "IdentSconet"},
    // In memory only: the detailed opinion and the account's synchronisation
    // flag are in no stored form; the stored origin of an orientation wish
    // is written as 0 and not read.
    {"ORIENTATIONELEVE", "AvisDetaille"},
    {"ORIENTATIONELEVE", "OrigineSaisie"},
    {"LIVEEDU", "Synchronise"},
    // A row number of the separate users base, which this test does not
    // open: written as ident 0, read back as 0.
    {"COPIEGROUPEUTILISATEUR", "NumeroOriginal"},
    {"COPIEUTILISATEUR", "NumeroOriginal"},
    // Kept only for the subject diagnostics of classes and class parts,
    // which the generic row (a diagnostic of a teacher's course wish) is not.
    {"VIOLATION", "FIdentite.FNumeroContrainteMatiere"},
};

std::string TexteValeur(const void* AValeur, const TTypeInfo* AType) {
  switch (AType->Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration: return std::to_string(LireOrdinal(AValeur, *AType));
    case tkFloat:
      if (AType->TypeFlottant == ftDouble) {
        double valeur = 0;
        std::memcpy(&valeur, AValeur, sizeof valeur);
        return std::to_string(valeur);
      }
      break;
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString: return "\"" + VersUtf8(*static_cast<const Chaine*>(AValeur)) + "\"";
    default: break;
  }
  std::string texte;
  for (int32_t i = 0; i < AType->Taille; ++i) texte += std::to_string(static_cast<const uint8_t*>(AValeur)[i]) + " ";
  return texte;
}

// The values of AType that differ, leaf by leaf, under their path: texts and
// dynamic arrays by value, a value list up to its count, alignment gaps
// never.
void ComparerValeurs(const void* AValeurA, const void* AValeurB, const TTypeInfo* AType, const std::string& AChemin,
                     std::vector<std::string>& ADifferences) {
  if (AType == nullptr) return;
  const auto* a = static_cast<const uint8_t*>(AValeurA);
  const auto* b = static_cast<const uint8_t*>(AValeurB);
  const auto difference = [&]() {
    ADifferences.push_back(AChemin + " " + TexteValeur(a, AType) + " -> " + TexteValeur(b, AType));
  };
  switch (AType->Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkFloat:
    case tkSet:
    case tkInt64:
      if (std::memcmp(a, b, size_t(AType->Taille)) != 0) difference();
      return;
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
      if (*static_cast<const Chaine*>(AValeurA) != *static_cast<const Chaine*>(AValeurB)) difference();
      return;
    case tkArray:
      if (AType->TypeElement == nullptr) {
        if (std::memcmp(a, b, size_t(AType->Taille)) != 0) difference();
        return;
      }
      for (int32_t i = 0; i < AType->NombreElements; ++i)
        ComparerValeurs(a + i * AType->TypeElement->Taille, b + i * AType->TypeElement->Taille, AType->TypeElement,
                        AChemin + "[" + std::to_string(i) + "]", ADifferences);
      return;
    case tkDynArray: {
      if (AType->Tableau == nullptr || AType->TypeElement == nullptr) return;
      const int32_t longueur = AType->Tableau->Longueur(a);
      if (longueur != AType->Tableau->Longueur(b)) {
        ADifferences.push_back(AChemin + " longueur " + std::to_string(longueur) + " -> " +
                               std::to_string(AType->Tableau->Longueur(b)));
        return;
      }
      const auto* elementsA = static_cast<const uint8_t*>(AType->Tableau->ElementsLecture(a));
      const auto* elementsB = static_cast<const uint8_t*>(AType->Tableau->ElementsLecture(b));
      for (int32_t i = 0; i < longueur; ++i)
        ComparerValeurs(elementsA + i * AType->Tableau->TailleElement, elementsB + i * AType->Tableau->TailleElement,
                        AType->TypeElement, AChemin + "[" + std::to_string(i) + "]", ADifferences);
      return;
    }
    case tkRecord: {
      if (EstListeValeurs(*AType)) {
        // A value list: its count, then that many elements.
        int32_t nombreA = 0, nombreB = 0;
        std::memcpy(&nombreA, a + AType->Champs[0].Offset, sizeof nombreA);
        std::memcpy(&nombreB, b + AType->Champs[0].Offset, sizeof nombreB);
        if (nombreA != nombreB) {
          ADifferences.push_back(AChemin + " nombre " + std::to_string(nombreA) + " -> " + std::to_string(nombreB));
          return;
        }
        const TTypeInfo* tableau = AType->Champs[1].Type;
        if (tableau->Tableau == nullptr) return;
        const auto* elementsA =
            static_cast<const uint8_t*>(tableau->Tableau->ElementsLecture(a + AType->Champs[1].Offset));
        const auto* elementsB =
            static_cast<const uint8_t*>(tableau->Tableau->ElementsLecture(b + AType->Champs[1].Offset));
        for (int32_t i = 0; i < nombreA; ++i)
          ComparerValeurs(elementsA + i * tableau->Tableau->TailleElement,
                          elementsB + i * tableau->Tableau->TailleElement, tableau->TypeElement,
                          AChemin + "[" + std::to_string(i) + "]", ADifferences);
        return;
      }
      const int32_t champs = NombreChampsSansVariante(*AType);
      for (int32_t i = 0; i < champs; ++i) {
        const TChampTypeInfo& champ = AType->Champs[i];
        ComparerValeurs(a + champ.Offset, b + champ.Offset, champ.Type,
                        AChemin.empty() ? VersUtf8(champ.Nom) : AChemin + "." + VersUtf8(champ.Nom), ADifferences);
      }
      return;
    }
    default: return;
  }
}

uint32_t IdentDeReference(uint32_t AValeur, TXiClientServeur_* ADestination, bool, void*) {
  return ADestination != nullptr && AValeur != 0 ? ADestination->GetIdentDeNumero(AValeur) : AValeur;
}

}  // namespace

bool ChampNonStocke(const std::string& ATable, const std::string& ADifference) {
  for (const TChampNonStocke& champ : cChampsNonStockes) {
    if (ATable != champ.Table) continue;
    const std::string nom = champ.Champ;
    if (ADifference.compare(0, nom.size(), nom) == 0 && ADifference.size() > nom.size() &&
        (ADifference[nom.size()] == ' ' || ADifference[nom.size()] == '.' || ADifference[nom.size()] == '['))
      return true;
  }
  return false;
}

std::vector<std::string> Differences(TXiClientServeur_* ATableA, uint32_t ANumeroA, TXiClientServeur_* ATableB,
                                     uint32_t ANumeroB) {
  void* a = ATableA->AllouerBufferTmp(true);
  void* b = ATableB->AllouerBufferTmp(true);
  ATableA->CopierArticle(ANumeroA, a);
  ATableB->CopierArticle(ANumeroB, b);
  ATableA->TraduireReferences(a, false, &IdentDeReference, nullptr);
  ATableB->TraduireReferences(b, false, &IdentDeReference, nullptr);
  std::vector<std::string> differences;
  ComparerValeurs(a, b, ATableA->DescriptionArticle().TypeInfo, "", differences);
  ATableA->LibererBufferTmp(a, true);
  ATableB->LibererBufferTmp(b, true);
  return differences;
}

std::vector<std::string> ContenuRangee(TXiClientServeur_* ATable, uint32_t ANumero) {
  void* rangee = ATable->AllouerBufferTmp(true);
  void* vide = ATable->AllouerBufferTmp(true);
  ATable->CopierArticle(ANumero, rangee);
  ATable->TraduireReferences(rangee, false, &IdentDeReference, nullptr);
  std::vector<std::string> champs;
  ComparerValeurs(rangee, vide, ATable->DescriptionArticle().TypeInfo, "", champs);
  ATable->LibererBufferTmp(rangee, true);
  ATable->LibererBufferTmp(vide, true);
  return champs;
}

void PreparerCommeALaLecture(TNetBase& ABase) {
  TBaseXi* baseXi = ABase.GetBaseXi();
  if (baseXi == nullptr) return;
  for (TNetXi* netXi : TablesStockees(ABase)) baseXi->InitialiserArticlesInitiaux(netXi->GetXi()->ClassType(), true);
}

std::vector<std::string> ComparerBases(TNetBase& ABaseA, TNetBase& ABaseB, size_t AMaximum) {
  std::vector<std::string> lignes;
  size_t autres = 0;
  const auto signaler = [&](const std::string& ALigne) {
    if (lignes.size() < AMaximum)
      lignes.push_back(ALigne);
    else
      ++autres;
  };
  const std::vector<TNetXi*> tablesA = TablesStockees(ABaseA);
  const std::vector<TNetXi*> tablesB = TablesStockees(ABaseB);
  if (tablesA.size() != tablesB.size()) {
    lignes.push_back("nombre de tables " + std::to_string(tablesA.size()) + " -> " + std::to_string(tablesB.size()));
    return lignes;
  }
  for (size_t t = 0; t < tablesA.size(); ++t) {
    TXiClientServeur_* tableA = tablesA[t]->GetXi();
    TXiClientServeur_* tableB = tablesB[t]->GetXi();
    const std::string nom = VersUtf8(tablesA[t]->GetNom());
    if (nom != VersUtf8(tablesB[t]->GetNom())) {
      lignes.push_back("table " + nom + " -> " + VersUtf8(tablesB[t]->GetNom()));
      return lignes;
    }
    if (tableA->NbArticles() != tableB->NbArticles())
      signaler(nom + ": " + std::to_string(tableA->NbArticles()) + " lignes -> " +
               std::to_string(tableB->NbArticles()));
    if (tableA->DernierIdent() != tableB->DernierIdent())
      signaler(nom + ": dernier ident " + std::to_string(tableA->DernierIdent()) + " -> " +
               std::to_string(tableB->DernierIdent()));
    for (uint32_t numeroA : *tableA) {
      const uint32_t ident = tableA->GetIdentDeNumero(numeroA);
      const uint32_t numeroB = tableB->GetNumeroDIdent(ident);
      if (numeroB == 0) {
        signaler(nom + " ident " + std::to_string(ident) + ": absent");
        continue;
      }
      for (const std::string& difference : Differences(tableA, numeroA, tableB, numeroB))
        if (!ChampNonStocke(nom, difference)) signaler(nom + " ident " + std::to_string(ident) + ": " + difference);
    }
    for (uint32_t numeroB : *tableB)
      if (tableA->GetNumeroDIdent(tableB->GetIdentDeNumero(numeroB)) == 0)
        signaler(nom + " ident " + std::to_string(tableB->GetIdentDeNumero(numeroB)) + ": en trop");
  }
  if (autres > 0) lignes.push_back("... et " + std::to_string(autres) + " autres");
  return lignes;
}

}  // namespace AllerRetourBaseEssai
