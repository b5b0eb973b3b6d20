#include "storage/structure/NetTableTrv_Matiere.h"

#include "base/BaseXiTrv.h"
#include "datacore/I_BaseTrans.h"
#include "foundation/LectureNonAlignee.h"
#include "services/interfaces/ServiceTrv_Matiere.h"
#include "services/interfaces/ServiceTrv_MatiereGEP.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMatiereGEP.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/people/TableTrv_Professeur.h"

MK_COPIES_STOCKEES(TypeNetMatiere, TypeMatiere);
MK_COPIES_STOCKEES_LECTURE(TypeNetMatiereQELAvant2000, TypeMatiere);
MK_COPIES_STOCKEES_LECTURE(TypeNetMatiereQELAvant1600, TypeMatiere);
MK_COPIES_STOCKEES_LECTURE(TypeNetMatiereVLMAvant1200, TypeMatiere);
MK_COPIES_STOCKEES_LECTURE(TypeNetMatiereVLMAvant11_0_0, TypeMatiere);
MK_COPIES_STOCKEES_LECTURE(TypeNetMatiereVLMAvant10_0_1, TypeMatiere);
MK_COPIES_STOCKEES_LECTURE(TypeNetMatiereTessarinVLMAvant10_0_0, TypeMatiere);

MK_DEFINIR_CLASSE(TNetMatiere, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMatiereQELAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMatiereQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMatiereVLMAvant1200, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMatiereVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMatiereVLMAvant10_0_1, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMatiereTessarinVLMAvant10_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxMatiere, TGestionnaireArticlesInitiauxTarvik, nullptr)
MK_DEFINIR_CLASSE(TConvertisseurMatiereVLMAvantTarvik, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TConvertisseurMatierePasEncoreLueVlmAvant12, TObject, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_MatiereMetaMatieres(TNetXi* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? base->XiMetaMatiere() : nullptr;
}

TXiClientServeur_* NetTableTrv_MatiereDisciplines(TNetXi* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? base->XiDiscipline() : nullptr;
}

// A modern foreign language: its meta-subject is "LV1", "LV2" or "LV3".
bool NetTableTrv_MatiereEstLVE(TNetXi* ANetXi, uint32_t ANumeroMetaMatiere) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr && base->XiMetaMatiere() != nullptr &&
         base->XiMetaMatiere()->EstMetaMatiereLangueVivante(ANumeroMetaMatiere);
}

// The meta-subject of the old grades forms: required, but for the
// substitute subject (and, where AOptionnelEnCreation, for a row read or
// created).
void NetTableTrv_MatiereMetaMatiereVLM(TNetXi* ANetXi, uint32_t AIdentMetaMatiere, bool AOptionnelEnCreation,
                                       uint8_t AGenre, TypeMatiere& AArticle, IPtr<IResultat>& AErreur) {
  const bool creation = NetCommandeDeGenre(AGenre) == TypeNetCommande::C;
  const bool obligatoire = !TXiMatiere::EstMatiereVide(AArticle) && !(AOptionnelEnCreation && creation);
  AArticle.NumeroMetaMatiere = IdentVersNumero(NetTableTrv_MatiereMetaMatieres(ANetXi), AIdentMetaMatiere, obligatoire,
                                               0, false, AErreur, ANetXi->GetXi());
  AArticle.EstLVE = NetTableTrv_MatiereEstLVE(ANetXi, AArticle.NumeroMetaMatiere);
}

void NetTableTrv_MatiereCodeSconet(TNetXi* ANetXi, uint32_t AIdent, const Chaine& ACode) {
  if (auto* convertisseur = dynamic_cast<TConvertisseurMatiereVLMAvantTarvik*>(
          ConvertisseursNetXiTrv::Convertisseur(ANetXi, NetTableTrv_Matiere::cConvertisseurCodeSconet)))
    convertisseur->AjouterCodeSconet(AIdent, ACode);
}

// After the old grades forms: the teachers get the substitute subject.
void NetTableTrv_MatiereNettoyer(TNetXi* ANetXi) {
  if (auto* convertisseur = dynamic_cast<TConvertisseurMatierePasEncoreLueVlmAvant12*>(
          ConvertisseursNetXiTrv::Convertisseur(ANetXi, NetTableTrv_Matiere::cConvertisseurMatierePasEncoreLue)))
    convertisseur->NettoyerMatiereSubstitut();
}

template <size_t N>
Chaine NetTableTrv_MatiereAnsi(const uint8_t (&AOctets)[N], int32_t ACapacite) {
  return ChaineCourte::ChaineCourteAnsiEnChaine(AOctets, ACapacite);
}

template <class TCourte, class TStocke>
Chaine NetTableTrv_MatiereCourte(const TStocke& ANet, size_t AOffset) {
  return LireNonAligne<TCourte>(reinterpret_cast<const uint8_t*>(&ANet) + AOffset).EnChaine();
}

}  // namespace

void TNetMatiere::ConvertirDepuisNet(const TypeNetMatiere& ANet, TypeMatiere& AArticle, IPtr<IResultat>& AErreur,
                                     uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroMetaMatiere =
      IdentVersNumero(NetTableTrv_MatiereMetaMatieres(this), ANet.IdentMetaMatiere, false, 0, false, AErreur, GetXi());
  AArticle.NumeroDiscipline =
      IdentVersNumero(NetTableTrv_MatiereDisciplines(this), ANet.IdentDiscipline, false, 0, false, AErreur, GetXi());
}

void TNetMatiere::ConvertirVersNet(const TypeMatiere& AArticle, TypeNetMatiere& ANet, IPtr<IResultat>& AErreur,
                                   uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentMetaMatiere = NumeroVersIdent(NetTableTrv_MatiereMetaMatieres(this), AArticle.NumeroMetaMatiere, false, 0,
                                          false, AErreur, GetXi());
  ANet.IdentDiscipline = NumeroVersIdent(NetTableTrv_MatiereDisciplines(this), AArticle.NumeroDiscipline, false, 0,
                                         false, AErreur, GetXi());
}

void TNetMatiereQELAvant2000::ConvertirDepuisNet(const TypeNetMatiereQELAvant2000& ANet, TypeMatiere& AArticle,
                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroMetaMatiere =
      IdentVersNumero(NetTableTrv_MatiereMetaMatieres(this), ANet.IdentMetaMatiere, false, 0, false, AErreur, GetXi());
  AArticle.NumeroDiscipline =
      IdentVersNumero(NetTableTrv_MatiereDisciplines(this), ANet.IdentDiscipline, false, 0, false, AErreur, GetXi());
  AArticle.EstLVE = NetTableTrv_MatiereEstLVE(this, AArticle.NumeroMetaMatiere);
}

void TNetMatiereQELAvant1600::ConvertirDepuisNet(const TypeNetMatiereQELAvant1600& ANet, TypeMatiere& AArticle,
                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Code = NetTableTrv_MatiereCourte<TypeChaineCourte6>(ANet, offsetof(TypeNetMatiereQELAvant1600, Code));
  AArticle.Libelle = NetTableTrv_MatiereCourte<TypeChaineCourte30>(ANet, offsetof(TypeNetMatiereQELAvant1600, Libelle));
  const uint32_t discipline =
      IdentVersNumero(NetTableTrv_MatiereDisciplines(this), ANet.IdentDiscipline, true, 0, false, AErreur, GetXi());
  // The discipline without a name stood for "no discipline".
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  const uint32_t sansNom =
      (base != nullptr && base->XiDiscipline() != nullptr) ? base->XiDiscipline()->GetDisciplineSansNom() : 0;
  if (discipline != sansNom) AArticle.NumeroDiscipline = discipline;
}

void TNetMatiereVLMAvant1200::ConvertirDepuisNet(const TypeNetMatiereVLMAvant1200& ANet, TypeMatiere& AArticle,
                                                 IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  using T = TypeNetMatiereVLMAvant1200;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Code = NetTableTrv_MatiereCourte<TypeChaineCourte16>(ANet, offsetof(T, Code));
  AArticle.Libelle = NetTableTrv_MatiereCourte<TypeChaineCourte30>(ANet, offsetof(T, Libelle));
  AArticle.LibelleLong = NetTableTrv_MatiereCourte<TypeChaineCourte65>(ANet, offsetof(T, LibelleLong));
  NetTableTrv_MatiereCodeSconet(this, ANet.Ident,
                                NetTableTrv_MatiereCourte<TypeChaineCourte6>(ANet, offsetof(T, CodeSconet)));
  NetTableTrv_MatiereMetaMatiereVLM(this, ANet.IdentMetaMatiere, true, AGenre, AArticle, AErreur);
}

void TNetMatiereVLMAvant1200::ApresLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::ApresLecture(AErreur);
  NetTableTrv_MatiereNettoyer(this);
}

void TNetMatiereVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetMatiereVLMAvant11_0_0& ANet, TypeMatiere& AArticle,
                                                   IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Code = NetTableTrv_MatiereAnsi(ANet.Code, 16);
  AArticle.Libelle = NetTableTrv_MatiereAnsi(ANet.Libelle, 30);
  AArticle.LibelleLong = NetTableTrv_MatiereAnsi(ANet.LibelleLong, 65);
  NetTableTrv_MatiereCodeSconet(this, ANet.Ident, NetTableTrv_MatiereAnsi(ANet.CodeSconet, 6));
  NetTableTrv_MatiereMetaMatiereVLM(this, ANet.IdentMetaMatiere, false, AGenre, AArticle, AErreur);
}

void TNetMatiereVLMAvant11_0_0::ApresLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::ApresLecture(AErreur);
  NetTableTrv_MatiereNettoyer(this);
}

void TNetMatiereVLMAvant10_0_1::ConvertirDepuisNet(const TypeNetMatiereVLMAvant10_0_1& ANet, TypeMatiere& AArticle,
                                                   IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Code = NetTableTrv_MatiereAnsi(ANet.Code, 16);
  AArticle.Libelle = NetTableTrv_MatiereAnsi(ANet.Libelle, 30);
  AArticle.LibelleLong.clear();
  NetTableTrv_MatiereMetaMatiereVLM(this, ANet.IdentMetaMatiere, false, AGenre, AArticle, AErreur);
}

void TNetMatiereVLMAvant10_0_1::ApresLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::ApresLecture(AErreur);
  NetTableTrv_MatiereNettoyer(this);
}

void TNetMatiereTessarinVLMAvant10_0_0::ConvertirDepuisNet(const TypeNetMatiereTessarinVLMAvant10_0_0& ANet,
                                                           TypeMatiere& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Code = NetTableTrv_MatiereAnsi(ANet.Code, 16);
  AArticle.Libelle = NetTableTrv_MatiereAnsi(ANet.Libelle, 30);
  AArticle.LibelleLong = NetTableTrv_MatiereAnsi(ANet.LibelleLong, 65);
  NetTableTrv_MatiereMetaMatiereVLM(this, ANet.IdentMetaMatiere, false, AGenre, AArticle, AErreur);
}

void TNetMatiereTessarinVLMAvant10_0_0::ApresLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::ApresLecture(AErreur);
  NetTableTrv_MatiereNettoyer(this);
}

void TGestionnaireArticlesInitiauxMatiere::InitialiserArticlesSpeciaux(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiMatiere* table = base->XiMatiere();
  if (table == nullptr) return;
  TypeMatiere matiere;
  table->InitialiserArticle(matiere);
  uint32_t numero = table->NumeroMatiereDeLibelleEtCode(matiere.Libelle, matiere.Code);
  if (numero == 0 && !AServeur) {
    IPtr<IServiceMatiere> service;
    ServiceTrv_Matiere::ServiceMatiere(base->Services(), service);
    service->Creer(Chaine(), Chaine(), 0, 0xC0C0C0, false, false, numero);
  }
  table->SetNumeroMatiereVide(numero);
}

TConvertisseurMatiereVLMAvantTarvik::TConvertisseurMatiereVLMAvantTarvik(TBaseXiTrv* ABaseXi)
    : TObjetInterfacable(false), FBaseXiTrv(ABaseXi) {}

bool TConvertisseurMatiereVLMAvantTarvik::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TConvertisseurMatiereVLMAvantTarvik, IConvertisseurPostLecture>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TConvertisseurMatiereVLMAvantTarvik::AjouterCodeSconet(uint32_t AIdent, const Chaine& ACode) {
  if (!ACode.empty()) FCodesSconet[AIdent] = ACode;
}

Chaine TConvertisseurMatiereVLMAvantTarvik::GetCodeSconet(uint32_t AIdent) const {
  const auto code = FCodesSconet.find(AIdent);
  return code != FCodesSconet.end() ? code->second : Chaine();
}

void TConvertisseurMatiereVLMAvantTarvik::TraiterPostLecture() {
  if (FBaseXiTrv == nullptr || FBaseXiTrv->XiMatiere() == nullptr || FBaseXiTrv->XiMatiereGEP() == nullptr ||
      FBaseXiTrv->XiEtablissementBase() == nullptr)
    return;
  TXiMatiere* matieres = FBaseXiTrv->XiMatiere();
  TXiMatiereGEP* matieresGEP = FBaseXiTrv->XiMatiereGEP();
  const uint32_t etablissement = FBaseXiTrv->XiEtablissementBase()->GetEtablissementPrincipal();
  TDynArray<uint32_t> numeros;
  matieres->GetNumerosArticles(numeros);
  for (uint32_t numero : numeros) {
    TypeMatiere matiere;
    if (!matieres->TryLireArticle(numero, matiere)) continue;
    const Chaine sconet = GetCodeSconet(matiere.Ident);
    if (sconet.empty()) continue;
    IPtr<ITransactionBase> transaction;
    try {
      FBaseXiTrv->DebuterTransaction(false, transaction);
      Chaine code;
      uint32_t numeroGEP = matieresGEP->NumeroMatiereGEPDeMatricule(etablissement, sconet);
      if (numeroGEP != 0) {
        TypeMatiereGEP existante;
        matieresGEP->LireArticle(numeroGEP, existante);
        code = existante.Code;
      } else {
        // The code must be free in the establishment: the subject's first
        // six characters, else its first four and a number.
        code = matiere.Code.substr(0, 6);
        int32_t essais = 1;
        while (matieresGEP->NumeroMatiereGEPDeCode(etablissement, code) != 0 && essais < 99) {
          code = matiere.Code.substr(0, 4) + DepuisUtf8(std::to_string(essais - 1));
          ++essais;
        }
        if (matieresGEP->NumeroMatiereGEPDeCode(etablissement, code) != 0) {
          transaction->Annuler();
          continue;
        }
        TypeMatiereGEP nouvelle;
        matieresGEP->InitialiserArticle(nouvelle);
        nouvelle.Matricule = sconet;
        nouvelle.Code = code;
        nouvelle.Libelle = matiere.Libelle;
        nouvelle.NumeroEtablissementBase = etablissement;
        IPtr<IServiceMatiereGEP> service;
        ServiceTrv_MatiereGEP::ServiceMatiereGEP(FBaseXiTrv->Services(), service);
        service->CreerSurModele(nouvelle, numeroGEP);
      }
      IPtr<IServiceRelationMatiereMatiereGEP> relations;
      ServiceTrv_RelationMatiereMatiereGEP::ServiceRelationMatiereMatiereGEP(FBaseXiTrv->Services(), relations);
      uint32_t lien = 0;
      relations->Creer(numero, numeroGEP, code, sconet, lien);
      transaction->Valider();
    } catch (...) {
      // This subject keeps no administrative-import subject; the others
      // are still converted.
      if (transaction) {
        try {
          transaction->Annuler();
        } catch (...) {
          // Nothing more can be undone.
        }
      }
    }
  }
}

TConvertisseurMatierePasEncoreLueVlmAvant12::TConvertisseurMatierePasEncoreLueVlmAvant12(TBaseXiTrv* ABaseXiTrv,
                                                                                         bool AEstBaseTessarin)
    : FBaseXiTrv(ABaseXiTrv), FEstBaseTessarin(AEstBaseTessarin) {
  if (FBaseXiTrv != nullptr && FBaseXiTrv->XiProfesseur() != nullptr)
    FBaseXiTrv->XiProfesseur()->SetToleranceReferencesNulles(true);
}

void TConvertisseurMatierePasEncoreLueVlmAvant12::NettoyerMatiereSubstitut() {
  if (FBaseXiTrv == nullptr || FBaseXiTrv->XiProfesseur() == nullptr) return;
  TXiProfesseur* professeurs = FBaseXiTrv->XiProfesseur();
  const uint32_t substitut = FBaseXiTrv->XiMatiere() != nullptr ? FBaseXiTrv->XiMatiere()->GetNumeroMatiereVide() : 0;
  TDynArray<uint32_t> numeros;
  professeurs->GetNumerosArticles(numeros);
  for (uint32_t numero : numeros) {
    TypeProfesseur professeur;
    if (!professeurs->TryLireArticle(numero, professeur)) continue;
    professeur.NumeroMatierePref = substitut;
    professeurs->Modifier(numero, &professeur);
  }
  if (FEstBaseTessarin) return;
  try {
    professeurs->SetToleranceReferencesNulles(false);
  } catch (...) {
    // The check of the teachers' references failed: the tolerance stays on.
  }
}

TNetXi* TInstanciateurMatiere::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, ClasseNetXi<TNetMatiere>(),
      {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetMatiereQELAvant1600>()),
       FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetMatiereQELAvant2000>()),
       FormatAncien(PMK_VIRAMEL, {10, 0, 1}, ClasseNetXi<TNetMatiereTessarinVLMAvant10_0_0>(),
                    TypeConditionTessarin::Tessarin),
       FormatAncien(PMK_VIRAMEL, {10, 0, 1}, ClasseNetXi<TNetMatiereVLMAvant10_0_1>(),
                    TypeConditionTessarin::NonTessarin),
       FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetMatiereTessarinVLMAvant10_0_0>(),
                    TypeConditionTessarin::Tessarin),
       FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetMatiereVLMAvant11_0_0>(), TypeConditionTessarin::NonTessarin),
       FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetMatiereVLMAvant1200>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiMatiere::StaticClass(), u"MATIERE", u".MAT",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiMatiere::StaticClass(),
                         new TGestionnaireArticlesInitiauxMatiere(ANetBase->GetBaseXi()));
  if (netXi != nullptr && Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {12}))
    ConvertisseursNetXiTrv::AjouterTranslateur(netXi, NetTableTrv_Matiere::cConvertisseurCodeSconet,
                                               new TConvertisseurMatiereVLMAvantTarvik(BaseXiTrv(ANetBase)));
  return netXi;
}
