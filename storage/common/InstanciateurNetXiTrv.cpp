#include "storage/common/InstanciateurNetXiTrv.h"

#include <typeinfo>

#include "base/BaseXiTrv.h"
#include "datacore/BaseXi.h"
#include "datacore/GestionnaireArticlesInitiaux.h"
#include "datacore/NetBase.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/I_NetBaseTessarin.h"

namespace InstanciateurNetXiTrv {

namespace {

TypeNumerosVersion InstanciateurNetXiTrvNumeros(std::initializer_list<uint8_t> ANumeros) {
  return TypeNumerosVersion(ANumeros);
}

bool InstanciateurNetXiTrvConditionRemplie(TypeConditionTessarin ACondition, bool ATessarin) {
  switch (ACondition) {
    case TypeConditionTessarin::Toutes: return true;
    case TypeConditionTessarin::Tessarin: return ATessarin;
    case TypeConditionTessarin::NonTessarin: return !ATessarin;
  }
  return false;
}

}  // namespace

TypeProduitMorvaneKelsa Produit(TNetBase* ANetBase) {
  return ANetBase != nullptr ? ANetBase->GetProduit() : PMK_NONASSIGNE;
}

TypeVersion VersionDonnees(TNetBase* ANetBase) {
  return ANetBase != nullptr ? ANetBase->GetVersionDonnees() : TypeVersion{};
}

bool VersionInferieure(TNetBase* ANetBase, std::initializer_list<uint8_t> ANumeros) {
  return Type_ProduitMorvaneKelsa::VersionInferieure(VersionDonnees(ANetBase),
                                                     Type_ProduitMorvaneKelsa::CreerVersion(ANumeros));
}

bool EstBaseTessarin(TNetBase* ANetBase) {
  return ANetBase != nullptr && Supports<INetBaseTessarin>(static_cast<IInterface*>(ANetBase)) != nullptr;
}

TBaseXiTrv* BaseXiTrv(TNetBase* ANetBase) {
  return ANetBase != nullptr ? TranstyperObjet<TBaseXiTrv>(ANetBase->GetBaseXi()) : nullptr;
}

TBaseXiTrv* BaseXiTrvDeTable(const TNetXi* ANetXi) {
  return ANetXi != nullptr ? TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXi()) : nullptr;
}

TBaseXiTrv* BaseXiTrvSiScolaire(TBaseXi* ABaseXi) {
  if (ABaseXi == nullptr) return nullptr;
  // The answer depends only on the object's address and exact type: an
  // object made later at the same address is told apart by its type, or
  // answered alike.
  struct TMemo {
    const TBaseXi* Base = nullptr;
    const std::type_info* Type = nullptr;
    TBaseXiTrv* Scolaire = nullptr;
  };
  static thread_local TMemo memo;
  const std::type_info& type = typeid(*ABaseXi);
  if (memo.Base != ABaseXi || memo.Type == nullptr || *memo.Type != type)
    memo = {ABaseXi, &type, dynamic_cast<TBaseXiTrv*>(ABaseXi)};
  return memo.Scolaire;
}

TypeFormatAncien FormatAncien(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> ASeuil,
                              TNetXiClass AClasse, TypeConditionTessarin ACondition) {
  TypeFormatAncien format{AProduit, {}, 0, AClasse, ACondition};
  for (uint8_t numero : ASeuil) {
    if (format.NbNumeros == format.Seuil.size()) break;
    format.Seuil[format.NbNumeros++] = numero;
  }
  return format;
}

TNetXiClass ChoisirClasse(TNetBase* ANetBase, TNetXiClass ACourante, std::initializer_list<TypeFormatAncien> AAnciens) {
  const TypeProduitMorvaneKelsa produit = Produit(ANetBase);
  const TypeVersion version = VersionDonnees(ANetBase);
  const bool tessarin = EstBaseTessarin(ANetBase);
  for (const TypeFormatAncien& format : AAnciens) {
    if (format.Produit != produit || !InstanciateurNetXiTrvConditionRemplie(format.Condition, tessarin)) continue;
    const TypeVersion seuil =
        Type_ProduitMorvaneKelsa::CreerVersion(TOpenArray<uint8_t>(format.Seuil.data(), format.NbNumeros));
    if (Type_ProduitMorvaneKelsa::VersionInferieure(version, seuil)) return format.Classe;
  }
  return ACourante;
}

TypeNumerosVersion VersionExistence(TNetBase* ANetBase, std::initializer_list<uint8_t> ATarvik,
                                    std::initializer_list<uint8_t> AQel, std::initializer_list<uint8_t> AViramel) {
  switch (Produit(ANetBase)) {
    case PMK_TARVIK: return InstanciateurNetXiTrvNumeros(ATarvik);
    case PMK_QEL: return InstanciateurNetXiTrvNumeros(AQel);
    case PMK_VIRAMEL: return InstanciateurNetXiTrvNumeros(AViramel);
    default: return TypeNumerosVersion();
  }
}

TNetXi* Enregistrer(TNetBase* ANetBase, TNetXiClass AClasse, TClass AClasseTable, const Chaine& ANom,
                    const Chaine& AExtension, TOpenArray<uint8_t> AVersionExistence) {
  if (ANetBase == nullptr) return nullptr;
  return ANetBase->AjouterNetXi(AClasse, AClasseTable, AVersionExistence, AExtension, ANom);
}

TNetXi* EnregistrerFichierPrincipal(TNetBaseMonoFichier* ANetBase, TNetXiClass AClasse, TClass AClasseTable,
                                    const Chaine& ANom, TOpenArray<uint8_t> AVersionExistence) {
  if (ANetBase == nullptr) return nullptr;
  return ANetBase->RecenserNetXi(AClasse, AClasseTable, AVersionExistence, ANom);
}

void DeclarerGestionnaire(TNetBase* ANetBase, TClass AClasseTable, IGestionnaireArticlesInitiaux* AGestionnaire) {
  // Held here so that a manager nobody keeps is released.
  const IPtr<IGestionnaireArticlesInitiaux> gestionnaire(AGestionnaire);
  TBaseXi* baseXi = ANetBase != nullptr ? ANetBase->GetBaseXi() : nullptr;
  if (baseXi == nullptr) return;
  baseXi->DeclarerGestionnaireArticlesInitiaux(AClasseTable, gestionnaire.get());
}

TXiClientServeur_* TableTemporaire(TNetBase* ANetBase, TClass AClasseTable,
                                   const std::function<TXiClientServeur_*()>& ACreer) {
  TBaseXi* baseXi = ANetBase != nullptr ? ANetBase->GetBaseXi() : nullptr;
  if (baseXi == nullptr) return nullptr;
  // The version of a base may be set more than once while it is opened:
  // the table made the first time is kept.
  if (TXiClientServeur_* table = baseXi->GetTable(AClasseTable)) return table;
  TXiClientServeur_* table = ACreer();
  if (table != nullptr) baseXi->AjouterTable(table);
  return table;
}

}  // namespace InstanciateurNetXiTrv
