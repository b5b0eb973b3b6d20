#include "storage/common/StructureTable.h"

#include <string>

#include "platform/Exceptions.h"
#include "platform/Ressources.h"
#include "storage/common/RessourcesStockage.h"

TStructureChamp::TStructureChamp(const Chaine& ANom) : FNom(ANom) {}

void TStructureChamp::SetValeur(const Chaine&) {}
void TStructureChamp::SetValeur(uint32_t) {}
void TStructureChamp::SetValeur(int32_t) {}
void TStructureChamp::SetValeur(TDateTime) {}
void TStructureChamp::SetValeur(bool) {}
void TStructureChamp::SetValeur(const TypeDomaine&) {}
void TStructureChamp::SetValeur(const TypeEnsembleInteger&) {}

Chaine TStructureChamp::DeclarationNullInterdit(const Chaine& ADeclaration) const {
  return FNullInterdit ? ADeclaration + u" NOT NULL" : ADeclaration;
}

TStructureChampChaine::TStructureChampChaine(const Chaine& ANom, int32_t ATaille)
    : TStructureChamp(ANom), FTaille(ATaille) {}

void TStructureChampChaine::GetDeclaration(Chaine& ADeclaration) {
  ADeclaration = DeclarationNullInterdit(u"VARCHAR (" + DepuisUtf8(std::to_string(FTaille)) + u")");
}

void TStructureChampChaine::GetValeur(Chaine& AValeur) {
  Chaine texte;
  texte.reserve(FValeurChaine.size() + 2);
  for (char16_t c : FValeurChaine) {
    // MySQL reads a backslash as an escape: it is doubled there only.
    if (c == u'\\' && FFormatSQLST == FSSQL_MySQL) texte += u'\\';
    if (c == u'\'') texte += u'\'';
    texte += c;
  }
  AValeur = u"'" + texte + u"'";
}

void TStructureChampChaine::SetValeur(const Chaine& AValeur) { FValeurChaine = AValeur; }

void TStructureChampCardinal::GetDeclaration(Chaine& ADeclaration) {
  ADeclaration = DeclarationNullInterdit(FFormatSQLST == FSSQL_MySQL ? u"INTEGER UNSIGNED" : u"INTEGER");
}

void TStructureChampCardinal::GetValeur(Chaine& AValeur) { AValeur = DepuisUtf8(std::to_string(FValeur)); }

void TStructureChampCardinal::SetValeur(uint32_t AValeur) { FValeur = AValeur; }

void TStructureChampInteger::GetDeclaration(Chaine& ADeclaration) {
  ADeclaration = DeclarationNullInterdit(u"INTEGER");
}

void TStructureChampInteger::GetValeur(Chaine& AValeur) { AValeur = DepuisUtf8(std::to_string(FValeur)); }

void TStructureChampInteger::SetValeur(int32_t AValeur) { FValeur = AValeur; }

TStructureIndex::TStructureIndex(const Chaine& ANom, std::vector<TStructureChamp*> AChamps, bool AUnique)
    : FNom(ANom), FChamps(std::move(AChamps)), FUnique(AUnique) {}

TStructureContraintePK::TStructureContraintePK(const Chaine& ANom, std::vector<TStructureChamp*> AChamps)
    : FNom(ANom), FChamps(std::move(AChamps)) {}

TStructureChamp* TStructureTable::AjouterChamp(TStructureChamp* AChamp) {
  std::unique_ptr<TStructureChamp> champ(AChamp);
  champ->FFormatSQLST = FFormatSQL;
  FChamps.push_back(std::move(champ));
  return AChamp;
}

void TStructureTable::AjouterIndex(TStructureIndex* AIndex) { FIndex.emplace_back(AIndex); }

void TStructureTable::DefinirContraintePK(TStructureContraintePK* AContrainte) { FContraintePK.reset(AContrainte); }

TStructureChamp* TStructureTable::ChampDeNom(const Chaine& ANom) const {
  for (const auto& champ : FChamps)
    if (champ->FNom == ANom) return champ.get();
  return nullptr;
}

TStructureChamp& TValeursStructureTable::Champ(const Chaine& ANom) {
  TStructureChamp* champ = FStructure.ChampDeNom(ANom);
  if (champ == nullptr) throw EArgumentException(LoadResString(rsStockageChampStructureInconnu) + ANom);
  return *champ;
}
