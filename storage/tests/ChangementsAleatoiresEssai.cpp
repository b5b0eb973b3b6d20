#include "storage/tests/ChangementsAleatoiresEssai.h"

#include <algorithm>
#include <cstring>

#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "datacore/Referencement.h"
#include "foundation/InfosChamps.h"
#include "platform/Exceptions.h"
#include "platform/TypeInfo.h"
#include "storage/tests/AllerRetourBaseEssai.h"

namespace ChangementsAleatoiresEssai {

namespace {

// How many of the last changes are kept for a failure's message.
constexpr size_t cNombreDerniers = 40;

// Letters of the texts drawn: plain, accented, typographic and a blank.
constexpr char16_t cLettres[] =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
    u"éèêëàâäîïôöùûüçœæÉÈÀÇ’«»-_.,;:'/ ";

constexpr const char16_t* cSpeciaux[] = {u"\r\n", u"\t", u"\U0001F600", u"\x0001", u"\xFEFF"};

// Fields the random changes leave as the table makes them: the tables and
// the services keep them from other rows, never from a value of their own.
struct TChampTenu {
  const char* Table;
  const char* Champ;  // a field's path, as the comparison names it
};
const TChampTenu cChampsTenus[] = {
    // Parent links, rebuilt on reading from the link rows (below): a row
    // without link points at itself.
    {"COURS", "NumeroCoursPere"},
    {"COURS", "Parente"},
    {"SERVICEPREVISIONNEL", "NumeroServicePere"},
    // A forecast service is a father on reading unless a link makes it a
    // son; a son stays a father when it has sons of its own or its father
    // is a grouping.
    {"SERVICEPREVISIONNEL", "EstPere"},
    {"SERVICEPREVISIONNEL", "NombreDeFils"},
    {"SERVICEPREVISIONNEL", "EstRegroupement"},
    {"RELATIONMATIEREMEF", "NumeroRelationMere"},
    // The father courses of a course's part in a violation: the service
    // takes them from the courses.
    {"RELATIONVIOLATIONCOURS", "FNumeroCoursPere"},
    {"RELATIONVIOLATIONCOURS", "FContribution.FNumeroPereDeCompliceEsclave"},
    // The timetable engine names a subject constraint only in the subject
    // diagnostics of classes and class parts, the only ones whose stored
    // form keeps it (two violations that differ by it alone would be one
    // once read).
    {"VIOLATION", "FIdentite.FNumeroContrainteMatiere"},
};

// The link rows that make the parent links above: the services make them
// together with the parent field of the linked row, which the tables' own
// operations cannot; their rows are only those of the base.
const char* const cTablesTenues[] = {"RELATIONCOURS", "RELATIONSERVICESPREVISIONNELS", "RELATIONRELATIONSMATIEREMEF"};

// Sets whose last elements no service carries: AMax is the last element
// the program gives.
struct TEnsembleBorne {
  const char* Table;
  const char* Champ;
  int64_t Max;
};
const TEnsembleBorne cEnsemblesBornes[] = {
    // The answers travel as a week set of 7 bytes (services and stored
    // rows): the eighth byte of the in-memory set stays clear.
    {"INTERNETREPONSEQUEST", "ReponseEnumere", 55},
};

// Genres of references by genre that the rows take: a genre the stored
// form does not carry for that table is left out (its own tests show what
// becomes of it).
struct TGenresPortes {
  const char* Table;
  const char* ChampGenre;
  std::vector<int64_t> Genres;
};
const TGenresPortes cGenresPortes[] = {
    // A group's components are classes (2) and class parts (3).
    {"RELATIONGROUPECOMPOSANTE", "GenreComposante", {2, 3}},
    // An internship session takes groups (1) and classes (2).
    {"RELATIONSESSIONDESTAGERESSOURCE", "GenreRessource", {1, 2}},
    // The services address events to guardians (3), pupils (4) and
    // internship masters (5) too, but the stored form keeps no such
    // addressee.
    {"INTERNETRELATIONEVENEMENTPUBLIC", "GenrePublic", {0, 1, 2, 6, 7}},
    // Nor does it keep a company (6) an SMS went to or was about.
    {"SMSENVOYE", "_GenreDestinataire", {0, 1, 2, 3, 4, 5}},
    {"SMSENVOYE", "_GenreCible", {0, 1, 2, 3, 4, 5}},
};

// The genres of the field that the rows take; nil when any.
const std::vector<int64_t>* GenresPortes(const std::string& ATable, const std::string& AChamp) {
  for (const TGenresPortes& genres : cGenresPortes)
    if (ATable == genres.Table && AChamp == genres.ChampGenre) return &genres.Genres;
  return nullptr;
}

bool EstChampTenu(const std::string& ATable, const std::string& AChemin) {
  for (const TChampTenu& champ : cChampsTenus)
    if (ATable == champ.Table && AChemin == champ.Champ) return true;
  return false;
}

int64_t MaxEnsemble(const std::string& ATable, const std::string& AChemin, int64_t AMax) {
  for (const TEnsembleBorne& ensemble : cEnsemblesBornes)
    if (ATable == ensemble.Table && AChemin == ensemble.Champ) return std::min(AMax, ensemble.Max);
  return AMax;
}

bool DansIntervalle(const TInfoChamp* AChamp, int32_t ADebut, int32_t AFin) {
  return AChamp != nullptr && AChamp->Offset() >= ADebut && AChamp->Offset() < AFin;
}

}  // namespace

TChangementsAleatoires::TChangementsAleatoires(uint32_t AGraine) : FTirage(AGraine) {}

uint32_t TChangementsAleatoires::Tirer(uint32_t ANombre) {
  return ANombre == 0 ? 0 : std::uniform_int_distribution<uint32_t>(0, ANombre - 1)(FTirage);
}

bool TChangementsAleatoires::Chance(uint32_t APourcent) { return Tirer(100) < APourcent; }

Chaine TChangementsAleatoires::TirerTexte() {
  const uint32_t forme = Tirer(10);
  if (forme == 0) return Chaine();
  const uint32_t longueur = forme <= 5 ? 1 + Tirer(4) : forme <= 8 ? 5 + Tirer(20) : 25 + Tirer(120);
  Chaine texte;
  for (uint32_t i = 0; i < longueur; ++i) texte += cLettres[Tirer(sizeof cLettres / sizeof cLettres[0] - 1)];
  if (Chance(10)) texte = u" " + texte + u" ";
  // Now and then a line break, a tab, a character beyond the first plane (a
  // pair of surrogates) or a control character. A lone surrogate is none of
  // the program's texts: every text it takes in is decoded from UTF-8 or
  // XML, which replace one.
  if (Chance(10)) texte.insert(Tirer(uint32_t(texte.size() + 1)), cSpeciaux[Tirer(std::size(cSpeciaux))]);
  return texte;
}

void TChangementsAleatoires::TirerValeur(void* AValeur, const TTypeInfo* AType, int32_t AOffset,
                                         const std::string& AChemin, int32_t AProfondeur) {
  if (AType == nullptr || AProfondeur > 6 || EstChampTenu(FTableCourante, AChemin)) return;
  // References get rows of their tables (TirerReferences); a number of a
  // row that the table does not declare as a reference keeps its default.
  if (AOffset >= 0 && FOffsetsReferences.count(AOffset) != 0) return;
  const std::string nom = AChemin.substr(AChemin.find_last_of('.') + 1);
  if (AType->Kind == tkInteger && AType->Taille == 4 && nom.find("Numero") != std::string::npos) return;
  auto* octets = static_cast<uint8_t*>(AValeur);
  const auto dedans = [&](int32_t ADecalage) { return AOffset >= 0 ? AOffset + ADecalage : -1; };
  switch (AType->Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar: {
      if (AType->Max <= AType->Min) return;
      int64_t valeur;
      const uint32_t forme = Tirer(10);
      if (forme < 6)
        valeur = std::max<int64_t>(AType->Min, std::min<int64_t>(AType->Max, Tirer(6)));
      else if (forme < 8)
        valeur = std::uniform_int_distribution<int64_t>(AType->Min, AType->Max)(FTirage);
      else
        valeur = forme == 8 ? AType->Min : AType->Max;
      EcrireOrdinal(AValeur, *AType, valeur);
      return;
    }
    case tkEnumeration:
      if (const std::vector<int64_t>* genres = GenresPortes(FTableCourante, AChemin))
        EcrireOrdinal(AValeur, *AType, (*genres)[Tirer(uint32_t(genres->size()))]);
      else
        EcrireOrdinal(AValeur, *AType, std::uniform_int_distribution<int64_t>(AType->Min, AType->Max)(FTirage));
      return;
    case tkInt64: {
      const int64_t valeur = Chance(70) ? int64_t(Tirer(1000)) : int64_t(FTirage()) << 31 | FTirage();
      std::memcpy(AValeur, &valeur, sizeof valeur);
      return;
    }
    case tkFloat:
      switch (AType->TypeFlottant) {
        case ftSingle: {
          const float valeur = static_cast<float>(Tirer(4000)) / 4.0f - 100.0f;
          std::memcpy(AValeur, &valeur, sizeof valeur);
          return;
        }
        case ftDouble: {
          // Dates of 2020 to 2030 with a time of the minute, or none.
          const double valeur = Chance(10) ? 0.0 : 43831.0 + Tirer(3650) + Tirer(1440) / 1440.0;
          std::memcpy(AValeur, &valeur, sizeof valeur);
          return;
        }
        default: return;
      }
    case tkSet: {
      const int64_t max = MaxEnsemble(FTableCourante, AChemin, AType->Max);
      if (max < AType->Min) return;
      const int64_t premier = (AType->Min / 8) * 8;
      std::memset(octets, 0, size_t(AType->Taille));
      for (int64_t element = AType->Min; element <= max; ++element) {
        const int64_t bit = element - premier;
        if (bit / 8 >= AType->Taille) break;
        if (Chance(30)) octets[bit / 8] |= static_cast<uint8_t>(1u << (bit % 8));
      }
      return;
    }
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString: *static_cast<Chaine*>(AValeur) = TirerTexte(); return;
    case tkArray:
      if (AType->TypeElement == nullptr) return;
      for (int32_t i = 0; i < AType->NombreElements; ++i)
        TirerValeur(octets + i * AType->TypeElement->Taille, AType->TypeElement, dedans(i * AType->TypeElement->Taille),
                    AChemin + "[" + std::to_string(i) + "]", AProfondeur + 1);
      return;
    case tkDynArray: {
      if (AType->TypeElement == nullptr || AType->Tableau == nullptr) return;
      const int32_t longueur = static_cast<int32_t>(Tirer(4));
      AType->Tableau->SetLongueur(AValeur, longueur);
      auto* elements = static_cast<uint8_t*>(AType->Tableau->Elements(AValeur));
      for (int32_t i = 0; i < longueur; ++i)
        TirerValeur(elements + i * AType->Tableau->TailleElement, AType->TypeElement, -1,
                    AChemin + "[" + std::to_string(i) + "]", AProfondeur + 1);
      return;
    }
    case tkRecord: {
      if (AllerRetourBaseEssai::EstListeValeurs(*AType)) {
        // A value list: its storage, then as many counted.
        const TTypeInfo* tableau = AType->Champs[1].Type;
        TirerValeur(octets + AType->Champs[1].Offset, tableau, -1, AChemin, AProfondeur + 1);
        const int32_t nombre =
            tableau->Tableau != nullptr ? tableau->Tableau->Longueur(octets + AType->Champs[1].Offset) : 0;
        std::memcpy(octets + AType->Champs[0].Offset, &nombre, sizeof nombre);
        return;
      }
      const int32_t champs = AllerRetourBaseEssai::NombreChampsSansVariante(*AType);
      for (int32_t i = 0; i < champs; ++i) {
        const TChampTypeInfo& champ = AType->Champs[i];
        TirerValeur(octets + champ.Offset, champ.Type, dedans(champ.Offset),
                    AChemin.empty() ? VersUtf8(champ.Nom) : AChemin + "." + VersUtf8(champ.Nom), AProfondeur + 1);
      }
      return;
    }
    default: return;
  }
}

void TChangementsAleatoires::PreparerTable(TNetXi* ANetXi) {
  FTableCourante = VersUtf8(ANetXi->GetNom());
  FOffsetsReferences.clear();
  for (TReferencement* reference : ANetXi->GetXi()->Referencements())
    if (reference->Champ() != nullptr) FOffsetsReferences.insert(reference->Champ()->Offset());
}

uint32_t TChangementsAleatoires::TirerRangee(TReferencement* AReference, TXiClientServeur_* ADestination,
                                             const void* ARecord) {
  if (ADestination == nullptr || ADestination->NbArticles() == 0) return 0;
  const TListeValInterdites* interdites = AReference->ValeursInterdites(ARecord);
  for (int essai = 0; essai < 16; ++essai) {
    const uint32_t numero = 1 + Tirer(ADestination->PlusGrandNumero());
    if (ADestination->ArticleExiste(numero) && !TListeValInterdites::Contient(interdites, numero)) return numero;
  }
  return AllerRetourBaseEssai::PremiereRangeePossible(AReference, ADestination, ARecord);
}

bool TChangementsAleatoires::TirerReferences(TXiClientServeur_* ATable, void* ARecord, int32_t ADebut, int32_t AFin) {
  for (TReferencement* reference : ATable->Referencements()) {
    auto* parGenre = dynamic_cast<TReferencementParGenre*>(reference);
    if (parGenre == nullptr || !DansIntervalle(parGenre->ChampGenre(), ADebut, AFin)) continue;
    std::vector<int64_t> genres = AllerRetourBaseEssai::GenresPossibles(parGenre, ARecord);
    if (const std::vector<int64_t>* portes = GenresPortes(FTableCourante, VersUtf8(parGenre->ChampGenre()->NomChamp())))
      std::erase_if(genres,
                    [&](int64_t AGenre) { return std::find(portes->begin(), portes->end(), AGenre) == portes->end(); });
    if (genres.empty()) continue;
    EcrireOrdinal(static_cast<uint8_t*>(ARecord) + parGenre->ChampGenre()->Offset(),
                  AllerRetourBaseEssai::TypeGenre(*parGenre), genres[Tirer(uint32_t(genres.size()))]);
  }
  bool complet = true;
  for (TReferencement* reference : ATable->Referencements()) {
    auto* impl = dynamic_cast<TImplReferencement*>(reference);
    if (impl == nullptr) continue;
    auto* parGenre = dynamic_cast<TReferencementParGenre*>(reference);
    if (!DansIntervalle(reference->Champ(), ADebut, AFin) &&
        (parGenre == nullptr || !DansIntervalle(parGenre->ChampGenre(), ADebut, AFin)))
      continue;
    if (EstChampTenu(FTableCourante, VersUtf8(reference->Champ()->NomChamp()))) continue;
    TXiClientServeur_* destination = reference->TableDestination(ARecord);
    // A genre without a table: the reference holds nothing.
    const uint32_t numero = destination == nullptr || (impl->NullAutorise() && Chance(15))
                                ? 0
                                : TirerRangee(reference, destination, ARecord);
    AllerRetourBaseEssai::EcrireCardinal(
        ARecord, reference->Champ(), numero != 0 && impl->ParIdent() ? destination->GetIdentDeNumero(numero) : numero);
    // A table pointing at itself may hold 0 in its first row: the row then
    // points at itself.
    if (numero == 0 && destination != nullptr && !impl->NullAutorise() && destination != ATable) complet = false;
  }
  return complet;
}

uint32_t TChangementsAleatoires::TirerNumero(TXiClientServeur_* ATable) {
  if (ATable->NbArticles() == 0) return 0;
  for (int essai = 0; essai < 16; ++essai) {
    const uint32_t numero = 1 + Tirer(ATable->PlusGrandNumero());
    if (ATable->ArticleExiste(numero)) return numero;
  }
  for (uint32_t numero : *ATable) return numero;
  return 0;
}

bool TChangementsAleatoires::EcritureAcceptee(TNetXi* ANetXi, uint32_t ANumero) {
  const std::string refus = AllerRetourBaseEssai::RefusEcriture(ANetXi, ANumero);
  if (refus.empty()) return true;
  FRefusEcriture.emplace(VersUtf8(ANetXi->GetNom()), refus);
  return false;
}

void TChangementsAleatoires::Noter(const std::string& ALigne) {
  FDerniers.push_back(ALigne);
  if (FDerniers.size() > cNombreDerniers) FDerniers.pop_front();
}

void TChangementsAleatoires::Noter(TNetXi* ANetXi, const char* AQuoi, uint32_t ANumero) {
  Noter(VersUtf8(ANetXi->GetNom()) + " " + AQuoi + " " + std::to_string(ANetXi->GetXi()->GetIdentDeNumero(ANumero)));
}

bool TChangementsAleatoires::Creer(TNetXi* ANetXi) {
  TXiClientServeur_* table = ANetXi->GetXi();
  const TTypeInfo* type = table->DescriptionArticle().TypeInfo;
  PreparerTable(ANetXi);
  void* record = table->AllouerBufferTmp(true);
  bool fait = false;
  try {
    table->InitialiserArticle(record);
    const int32_t champs = AllerRetourBaseEssai::NombreChampsSansVariante(*type);
    for (int32_t i = 0; i < champs; ++i) {
      const TChampTypeInfo& champ = type->Champs[i];
      if (table->ChampIdent() != nullptr && champ.Offset == table->ChampIdent()->Offset()) continue;
      // Some fields keep the table's defaults.
      if (Chance(30)) continue;
      TirerValeur(static_cast<uint8_t*>(record) + champ.Offset, champ.Type, champ.Offset, VersUtf8(champ.Nom), 0);
    }
    if (TirerReferences(table, record, 0, type->Taille)) {
      const uint32_t numero = table->Creer(record);
      AllerRetourBaseEssai::PointerSurElleMeme(table, numero);
      if (EcritureAcceptee(ANetXi, numero)) {
        Noter(ANetXi, "creee", numero);
        fait = true;
      }
    }
  } catch (const Exception&) {
    // Refused by the table: its transaction is rolled back.
  }
  table->LibererBufferTmp(record, true);
  return fait;
}

bool TChangementsAleatoires::Modifier(TNetXi* ANetXi) {
  TXiClientServeur_* table = ANetXi->GetXi();
  const uint32_t numero = TirerNumero(table);
  if (numero == 0 || !table->EstModifiable(numero)) return false;
  const TTypeInfo* type = table->DescriptionArticle().TypeInfo;
  const int32_t champs = AllerRetourBaseEssai::NombreChampsSansVariante(*type);
  PreparerTable(ANetXi);
  void* record = table->AllouerBufferTmp(true);
  table->CopierArticle(numero, record);
  bool fait = false;
  try {
    const uint32_t nombre = 1 + Tirer(3);
    bool complet = true;
    for (uint32_t n = 0; n < nombre && champs > 0; ++n) {
      const TChampTypeInfo& champ = type->Champs[Tirer(uint32_t(champs))];
      if (table->ChampIdent() != nullptr && champ.Offset == table->ChampIdent()->Offset()) continue;
      void* adresse = static_cast<uint8_t*>(record) + champ.Offset;
      TirerValeur(adresse, champ.Type, champ.Offset, VersUtf8(champ.Nom), 0);
      const int32_t fin = champ.Offset + (champ.Type != nullptr ? champ.Type->Taille : 0);
      complet = TirerReferences(table, record, champ.Offset, fin) && complet;
    }
    if (complet && table->Modifier(numero, record) && EcritureAcceptee(ANetXi, numero)) {
      Noter(ANetXi, "modifiee", numero);
      fait = true;
    }
  } catch (const Exception&) {
    // Refused by the table: its transaction is rolled back.
  }
  table->LibererBufferTmp(record, true);
  return fait;
}

bool TChangementsAleatoires::Supprimer(TNetXi* ANetXi) {
  TXiClientServeur_* table = ANetXi->GetXi();
  const uint32_t numero = TirerNumero(table);
  if (numero == 0 || !table->EstSupprimable(numero) || table->EstReference(numero)) return false;
  const std::string ligne =
      VersUtf8(ANetXi->GetNom()) + " supprimee " + std::to_string(table->GetIdentDeNumero(numero));
  try {
    table->Supprimer(numero);
  } catch (const Exception&) {
    return false;
  }
  Noter(ligne);
  return true;
}

void TChangementsAleatoires::Appliquer(TNetBase& ABase, uint32_t ANombre) {
  std::vector<TNetXi*> tables = AllerRetourBaseEssai::TablesStockees(ABase);
  std::erase_if(tables, [](TNetXi* ANetXi) {
    return std::find(std::begin(cTablesTenues), std::end(cTablesTenues), VersUtf8(ANetXi->GetNom())) !=
           std::end(cTablesTenues);
  });
  if (tables.empty()) return;
  for (uint32_t i = 0; i < ANombre; ++i) {
    TNetXi* netXi = tables[Tirer(uint32_t(tables.size()))];
    TXiClientServeur_* table = netXi->GetXi();
    // Each change runs in a transaction of its table, as a service's does:
    // rolled back when refused, else kept, and now and then rolled back
    // all the same.
    table->DebuterTransaction();
    const uint32_t genre = Tirer(10);
    const bool fait = genre < 5 ? Creer(netXi) : genre < 8 ? Modifier(netXi) : Supprimer(netXi);
    if (!fait) {
      table->Rollback();
      ++FBilan.Refus;
    } else if (Chance(10)) {
      table->Rollback();
      ++FBilan.Annulations;
      FDerniers.back() += " puis annulee";
    } else {
      table->Commit();
      ++FBilan.ParTable[VersUtf8(netXi->GetNom())];
      ++(genre < 5 ? FBilan.Creations : genre < 8 ? FBilan.Modifications : FBilan.Suppressions);
    }
  }
}

std::vector<std::string> TChangementsAleatoires::DerniersChangements() const {
  return std::vector<std::string>(FDerniers.begin(), FDerniers.end());
}

}  // namespace ChangementsAleatoiresEssai
