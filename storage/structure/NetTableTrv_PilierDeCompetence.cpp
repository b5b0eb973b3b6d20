#include "storage/structure/NetTableTrv_PilierDeCompetence.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"
#include "platform/SansAccents.h"
#include "services/interfaces/ServiceTrv_PilierDeCompetence.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/marks/ImportateurCompetences.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/marks/TableTrv_Palier.h"

MK_COPIES_STOCKEES(TypeNetPilierDeCompetence, TypePilierDeCompetence);
MK_COPIES_STOCKEES_LECTURE(TypeNetPilierDeCompetenceVlmAvant20_0_0, TypePilierDeCompetence);
MK_COPIES_STOCKEES_LECTURE(TypeNetPilierDeCompetenceQELAvant20_0_0, TypePilierDeCompetence);
MK_COPIES_STOCKEES_LECTURE(TypeNetPilierDeCompetenceVLMAvant12_0_0, TypePilierDeCompetence);
MK_COPIES_STOCKEES_LECTURE(TypeNetPilierDeCompetenceVLMAvant11_0_0, TypePilierDeCompetence);

MK_DEFINIR_CLASSE(TConvertisseurPilier, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TNetPilierDeCompetence, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPilierDeCompetenceVlmAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPilierDeCompetenceQELAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPilierDeCompetenceVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPilierDeCompetenceVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

TypeOrigineCreationPilier NetTableTrv_PilierDeCompetenceOrigine(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                                                uint8_t AValeur) {
  return static_cast<TypeOrigineCreationPilier>(
      ValeurEnumerationStockee(ANetXi, AErreur, AValeur, OCPIL_CSCT + 1, u"OrigineCreation"));
}

// The levels of the reference, so that "P3" and "P4" exist before the old
// pillars are read. Without the reference file the levels stay as they are:
// the translator's fill then reports the missing level.
void NetTableTrv_PilierDeCompetenceImporterPaliers(TNetXiTrv* ANetXi, IPtr<IResultat>& AErreur) {
  try {
    TImportateurCompetenceFactrory::GetImportateurCompetence(InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi), false,
                                                             true)
        ->ImporterPaliers();
  } catch (const Exception& e) {
    ANetXi->AjouterErreurConversionLecture(AErreur, e.Message());
  }
}

void NetTableTrv_PilierDeCompetenceRemplir(TNetXiTrv* ANetXi, bool AAvant11, IPtr<IResultat>& AErreur) {
  try {
    NetTableTrv_PilierDeCompetence::RemplirConvertisseurPiliers(ANetXi, AAvant11);
  } catch (const Exception& e) {
    ANetXi->AjouterErreurConversionLecture(AErreur, e.Message());
  }
}

// The code without the characters below 33 at either end.
Chaine NetTableTrv_PilierDeCompetenceCodeNettoye(const Chaine& ACode) {
  size_t debut = 0;
  size_t fin = ACode.size();
  while (debut < fin && ACode[debut] < 33) ++debut;
  while (fin > debut && ACode[fin - 1] < 33) --fin;
  return ACode.substr(debut, fin - debut);
}

}  // namespace

// ------------------------------------------------------------------ translator

TConvertisseurPilier::TConvertisseurPilier(TBaseXiTrv* ABaseXi) : TObjetInterfacable(false), FBaseXi(ABaseXi) {}

void TConvertisseurPilier::AjouterNouvelleCle(uint32_t AAncienIdentPilier, uint32_t AIdentPilier,
                                              uint32_t AIdentPalier) {
  if (!FCles.emplace(AAncienIdentPilier, TNouvelleClePilPal{AIdentPilier, AIdentPalier}).second)
    throw EListError(LoadResString(rsDoublonsNonAutorises));
}

bool TConvertisseurPilier::GetNouvelleCle(uint32_t AAncienIdentPilier, TNouvelleClePilPal& ACle) const {
  const auto trouve = FCles.find(AAncienIdentPilier);
  if (trouve == FCles.end()) return false;
  ACle = trouve->second;
  return true;
}

// ------------------------------------------------------------------ mappings

void TNetPilierDeCompetence::ConvertirDepuisNet(const TypeNetPilierDeCompetence& ANet, TypePilierDeCompetence& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation =
      NetTableTrv_PilierDeCompetenceOrigine(this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation));
}

void TNetPilierDeCompetenceVlmAvant20_0_0::ConvertirDepuisNet(const TypeNetPilierDeCompetenceVlmAvant20_0_0& ANet,
                                                              TypePilierDeCompetence& AArticle,
                                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation =
      NetTableTrv_PilierDeCompetenceOrigine(this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation & 0xFF));
}

void TNetPilierDeCompetenceQELAvant20_0_0::ConvertirDepuisNet(const TypeNetPilierDeCompetenceQELAvant20_0_0& ANet,
                                                              TypePilierDeCompetence& AArticle,
                                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation =
      NetTableTrv_PilierDeCompetenceOrigine(this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation & 0xFF));
}

void TNetPilierDeCompetenceVLMAvant12_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
  NetTableTrv_PilierDeCompetenceImporterPaliers(this, AErreur);
}

void TNetPilierDeCompetenceVLMAvant12_0_0::ApresLecture(IPtr<IResultat>& AErreur) {
  // These bases have no default-row manager for the pillars: the fill
  // takes the place of the inherited step.
  NetTableTrv_PilierDeCompetenceRemplir(this, false, AErreur);
}

void TNetPilierDeCompetenceVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetPilierDeCompetenceVLMAvant12_0_0& ANet,
                                                              TypePilierDeCompetence& AArticle,
                                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Code =
      LireNonAligne<TypeChaineCourte11>(octets + offsetof(TypeNetPilierDeCompetenceVLMAvant12_0_0, Code)).EnChaine();
  AArticle.Libelle =
      LireNonAligne<TypeChaineCourte255>(octets + offsetof(TypeNetPilierDeCompetenceVLMAvant12_0_0, Libelle))
          .EnChaine();
  AArticle.LibelleCourt.clear();
  AArticle.OrigineCreation = ImportateurCompetences::OrigineCreationDeCode(AArticle.Code);
  AArticle.DepuisXML = true;
}

void TNetPilierDeCompetenceVLMAvant11_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
  NetTableTrv_PilierDeCompetenceImporterPaliers(this, AErreur);
}

void TNetPilierDeCompetenceVLMAvant11_0_0::ApresLecture(IPtr<IResultat>& AErreur) {
  NetTableTrv_PilierDeCompetenceRemplir(this, true, AErreur);
}

void TNetPilierDeCompetenceVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetPilierDeCompetenceVLMAvant11_0_0& ANet,
                                                              TypePilierDeCompetence& AArticle,
                                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.LibelleCourt.clear();
  const Chaine code = NetTableTrv_PilierDeCompetenceCodeNettoye(AArticle.Code);
  if (ComparerTextesSansAccents(code, u"B2ICollège") == 0) {
    AArticle.Ordre = -2;
    AArticle.Code = cCodePilierB2ICollege;
  } else if (ComparerTextesSansAccents(code, u"B2ILycée") == 0) {
    AArticle.Ordre = -1;
    AArticle.Code = cCodePilierB2ILycee;
  } else if (ComparerTextesSansAccents(code, cCodePilierLVE) == 0) {
    AArticle.Ordre = 2;
  }
  AArticle.OrigineCreation = ImportateurCompetences::OrigineCreationDeCode(AArticle.Code);
  AArticle.DepuisXML = true;
}

namespace NetTableTrv_PilierDeCompetence {

void RemplirConvertisseurPiliers(TNetXiTrv* ANetXi, bool AAvant11) {
  auto* convertisseur =
      dynamic_cast<TConvertisseurPilier*>(ConvertisseursNetXiTrv::Convertisseur(ANetXi, cConvertisseurPiliers));
  if (convertisseur == nullptr) return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiPilierDeCompetence* piliers = base->XiPilierDeCompetence();
  uint32_t infcom = 0;
  if (AAvant11) {
    // The computer-skills pillar did not exist yet: a placeholder takes its
    // place, which the import of the reference after the read labels.
    IPtr<IServicePilierDeCompetence> service;
    ServiceTrv_PilierDeCompetence::ServicePilierDeCompetence(base->Services(), service);
    service->Creer(u"LIBELLEBIDONPOURCONVERSIONAVANT11", u"LIBELLEBIDONPOURCONVERSIONAVANT11", cCodePilierINFCOM, -99,
                   OCPIL_INFCOM, true, infcom);
  } else {
    infcom = piliers->GetPilierINFCOM();
  }
  if (infcom == 0) return;
  TXiPalier* paliers = base->XiPalier();
  TypePalier p3, p4;
  paliers->LireArticle(paliers->NumeroPalierP3(), p3);
  paliers->LireArticle(paliers->NumeroPalierP4(), p4);
  const uint32_t identINFCOM = piliers->GetIdentDeNumeroAvecException(infcom);
  TDynArray<uint32_t> numeros;
  piliers->GetNumerosArticles(numeros);
  for (uint32_t numero : numeros) {
    TypePilierDeCompetence pilier;
    piliers->LireArticle(numero, pilier);
    if (pilier.Code == cCodePilierB2ICollege)
      convertisseur->AjouterNouvelleCle(pilier.Ident, identINFCOM, p3.Ident);
    else if (pilier.Code == cCodePilierB2ILycee)
      convertisseur->AjouterNouvelleCle(pilier.Ident, identINFCOM, p4.Ident);
    else
      convertisseur->AjouterNouvelleCle(pilier.Ident, pilier.Ident, p3.Ident);
  }
}

}  // namespace NetTableTrv_PilierDeCompetence

// --------------------------------------------------------------- instanciator

TNetXi* TInstanciateurPilierDeCompetence::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetPilierDeCompetence>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetPilierDeCompetenceVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetPilierDeCompetenceVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetPilierDeCompetenceVlmAvant20_0_0>()),
                     FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetPilierDeCompetenceQELAvant20_0_0>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiPilierDeCompetence::StaticClass(), u"PILIERDECOMPETENCE", u".PIL",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0}));
  TBaseXiTrv* base = BaseXiTrv(ANetBase);
  if (netXi != nullptr && Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {12}))
    ConvertisseursNetXiTrv::AjouterTranslateur(netXi, NetTableTrv_PilierDeCompetence::cConvertisseurPiliers,
                                               new TConvertisseurPilier(base));
  if (netXi != nullptr && base != nullptr) {
    const TypeVersion donnees = VersionDonnees(ANetBase);
    const TypeVersion programme = ANetBase->GetVersionProgramme();
    auto numero = [](const TypeVersion& AVersion, int32_t AIndex) -> int32_t {
      return AIndex < AVersion.Numeros.Length() ? AVersion.Numeros[AIndex] : 0;
    };
    if (numero(donnees, 0) != numero(programme, 0) || numero(donnees, 1) != numero(programme, 1)) {
      // Every instanciation runs again when the version changes: the
      // importer registered the first time stays (registering it twice
      // would free the one the dictionary holds).
      if (ConvertisseursNetXiTrv::Dictionnaire(netXi) != nullptr &&
          ConvertisseursNetXiTrv::Convertisseur(netXi, NetTableTrv_PilierDeCompetence::cConvertisseurXMLCompetences) ==
              nullptr) {
        try {
          TImportateurCompetences* importateur =
              TImportateurCompetenceFactrory::GetImportateurCompetence(base, false, !VersionInferieure(ANetBase, {12}));
          // The dictionary frees it at the end of the read.
          importateur->ConfierAuDictionnaire();
          ConvertisseursNetXiTrv::AjouterTranslateur(
              netXi, NetTableTrv_PilierDeCompetence::cConvertisseurXMLCompetences, importateur);
        } catch (const Exception&) {
          // Without a readable reference file the base is still read; its
          // reference is then left as it was stored.
        }
      }
      return netXi;
    }
  }
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiPilierDeCompetence::StaticClass(),
                         new TGestionnaireArticlesInitiauxBaseCompetence(ANetBase->GetBaseXi()));
  return netXi;
}
