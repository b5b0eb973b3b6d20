#include "storage/structure/NetTableTrv_InformationBase.h"

#include <map>
#include <utility>

#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetInformationBase, TypeInformationBase);

MK_DEFINIR_CLASSE(TNetInformationBase, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetInformationBaseVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetInformationBaseVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// The operation of an old line by its origin and numeric code; a pair not
// listed is IBO_NonDefini.
TypeInfoBaseOperation NetTableTrv_InformationBaseOperation(uint8_t AProvenance, int32_t ACode) {
  using P = TypeGenreProvenance;
  static const std::map<std::pair<uint8_t, int32_t>, TypeInfoBaseOperation> kOperations = {
      {{uint8_t(P::DepuisViramel), 0}, IBO_Creation},
      {{uint8_t(P::DepuisViramel), 1}, IBO_CreationDepuisAncienneBase},
      {{uint8_t(P::DepuisViramel), 2}, IBO_ImportAbsRetBase},
      {{uint8_t(P::DepuisViramel), 22}, IBO_ImportAbsRetBase},
      {{uint8_t(P::DepuisViramel), 3}, IBO_ImportAbsRetDBF},
      {{uint8_t(P::DepuisViramel), 4}, IBO_ImportMoyenne},
      {{uint8_t(P::DepuisViramel), 5}, IBO_ImportFichiersAppreciation},
      {{uint8_t(P::DepuisViramel), 6}, IBO_ImportMaquette},
      {{uint8_t(P::DepuisViramel), 66}, IBO_ImportMaquette},
      {{uint8_t(P::DepuisViramel), 7}, IBO_ImportAsciiEleve},
      {{uint8_t(P::DepuisViramel), 8}, IBO_ImportAsciiLienGroupeEleve},
      {{uint8_t(P::DepuisViramel), 9}, IBO_ImportOrientation},
      {{uint8_t(P::DepuisViramel), 99}, IBO_ImportOrientation},
      {{uint8_t(P::DepuisViramel), 10}, IBO_ImportMotifAbsRet},
      {{uint8_t(P::DepuisViramel), 1010}, IBO_ImportMotifAbsRet},
      {{uint8_t(P::DepuisViramel), 11}, IBO_ImportAppreciation},
      {{uint8_t(P::DepuisViramel), 1111}, IBO_ImportAppreciation},
      {{uint8_t(P::DepuisViramel), 1120}, IBO_ImportInspecteurs},
      {{uint8_t(P::DepuisViramel), 1121}, IBO_ImportDisciplines},
      {{uint8_t(P::DepuisViramel), 1123}, IBO_ImportLoginsMDPProfs},
      {{uint8_t(P::DepuisViramel), 1124}, IBO_ImportLoginsMDPResponsables},
      {{uint8_t(P::DepuisViramel), 1125}, IBO_ImportLoginsMDPEleves},
      {{uint8_t(P::DepuisViramel), 1126}, IBO_ImportLoginsMDPPersonnels},
      {{uint8_t(P::DepuisViramel), 1127}, IBO_ImportLoginsMDPInspecteurs},
      {{uint8_t(P::DepuisGEP), 0}, IBO_CreationGEP},
      {{uint8_t(P::DepuisGEP), 1}, IBO_ImportGEPEleve},
      {{uint8_t(P::DepuisGEP), 2}, IBO_ImportGEPMajEleve},
      {{uint8_t(P::DepuisGEP), 3}, IBO_ImportGEPMajProf},
      {{uint8_t(P::DepuisGEP), 4}, IBO_ImportGEPAbsRet},
      {{uint8_t(P::DepuisGEP), 5}, IBO_ImportGEPOrientation},
      {{uint8_t(P::DepuisGEP), 6}, IBO_ImportGEPProf},
      {{uint8_t(P::DepuisQeL), 0}, IBO_CreationQEL},
      {{uint8_t(P::DepuisQeL), 1}, IBO_ImportQEL},
      {{uint8_t(P::DepuisQeL), 2}, IBO_ImportQELMajEleve},
      {{uint8_t(P::DepuisQeL), 3}, IBO_ImportQELEleve},
      {{uint8_t(P::DepuisQeL), 4}, IBO_ImportQELMajProf},
      {{uint8_t(P::DepuisQeL), 5}, IBO_ImportQELAbsProf},
      {{uint8_t(P::DepuisQeL), 6}, IBO_ImportQELProf},
      {{uint8_t(P::DepuisQeL), 7}, IBO_ImportQELAuto},
      {{uint8_t(P::DepuisAutre), 0}, IBO_ImportCOBAAbs},
      {{uint8_t(P::DepuisGK), 0}, IBO_CreationGK},
      {{uint8_t(P::DepuisGK), 1}, IBO_ImportGK},
      {{uint8_t(P::DepuisGK), 2}, IBO_ImportGKMajEleve},
      {{uint8_t(P::DepuisGK), 3}, IBO_ImportGKEleve},
      {{uint8_t(P::DepuisGK), 4}, IBO_ImportGKAuto},
      // The enumeration names the administrative-import operations TRV.
      {{uint8_t(P::DepuisSconet), 0}, IBO_CreationTRV},
      {{uint8_t(P::DepuisSconet), 1}, IBO_ImportTRV},
      {{uint8_t(P::DepuisSconet), 2}, IBO_ImportTRVMaj},
      {{uint8_t(P::DepuisStsWeb), 0}, IBO_CreationSTS},
      {{uint8_t(P::DepuisStsWeb), 1}, IBO_ImportSTSMaj},
  };
  const auto trouve = kOperations.find({AProvenance, ACode});
  return trouve != kOperations.end() ? trouve->second : IBO_NonDefini;
}

// The version of the base converted, from a code "10.0.2": the first three
// parts; a part that is not a number stops the reading.
void NetTableTrv_InformationBaseVersionConvertie(const Chaine& ACode, TypeInfoBaseVersion& AVersion) {
  uint32_t* numeros[] = {&AVersion.NoVersion, &AVersion.NoSousVersion, &AVersion.NoRelease};
  size_t debut = 0;
  for (size_t indice = 0;; ++indice) {
    const size_t fin = ACode.find(u'.', debut);
    const Chaine partie = ACode.substr(debut, fin == Chaine::npos ? Chaine::npos : fin - debut);
    int32_t valeur = 0;
    if (!TryStrToInt(partie, valeur)) return;
    if (indice < 3) *numeros[indice] = static_cast<uint32_t>(valeur);
    if (fin == Chaine::npos) break;
    debut = fin + 1;
  }
  if (AVersion.NoVersion != 0) AVersion.NomApplication = u"VIRAMEL";
}

}  // namespace

namespace NetTableTrv_InformationBase {

void ConvertirCodeImport(uint32_t AIdent, TDateTime ADate, uint8_t AProvenance, const Chaine& ACode,
                         TypeInformationBase& AArticle) {
  AArticle = TypeInformationBase{};
  AArticle.Ident = AIdent;
  AArticle.Date = ADate;
  AArticle.ApplicationInfo.TypeAppli = IBTA_NonDefini;
  AArticle.ApplicationInfo.PaysDistribution = IBP_FRANCE;
  Chaine code = ACode;
  AArticle.ResultatOperation = IBR_Ok;
  if (code.find(u"-1:") != Chaine::npos) {
    AArticle.ResultatOperation = IBR_Echec;
    for (size_t position = code.find(u"-1:"); position != Chaine::npos; position = code.find(u"-1:", position))
      code.erase(position, 3);
    code = Trim(code);
  }
  if (AProvenance == static_cast<uint8_t>(TypeGenreProvenance::DepuisAncienFormat)) {
    AArticle.Operation = IBO_Conversion;
    NetTableTrv_InformationBaseVersionConvertie(code, AArticle.BaseInfo);
    return;
  }
  AArticle.Operation = IBO_NonDefini;
  int32_t valeur = 0;
  if (TryStrToInt(code, valeur)) AArticle.Operation = NetTableTrv_InformationBaseOperation(AProvenance, valeur);
}

}  // namespace NetTableTrv_InformationBase

void TNetInformationBase::ConvertirDepuisNet(const TypeNetInformationBase& ANet, TypeInformationBase& AArticle,
                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Operation = static_cast<TypeInfoBaseOperation>(
      ValeurEnumerationStockee(this, AErreur, ANet.Operation, IBO_PROECOFusionDesEtablissements + 1, u"Operation"));
  AArticle.ResultatOperation = static_cast<TypeInfoBaseResultatOperation>(
      ValeurEnumerationStockee(this, AErreur, ANet.ResultatOperation, 2, u"ResultatOperation"));
}

void TNetInformationBase::ConvertirVersNet(const TypeInformationBase& AArticle, TypeNetInformationBase& ANet,
                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.Operation = static_cast<uint8_t>(AArticle.Operation);
  ANet.ResultatOperation = static_cast<uint8_t>(AArticle.ResultatOperation);
}

void TNetInformationBaseVLMAvantTarvik::ConvertirDepuisNet(const TypeNetInformationBaseVLMAvantTarvik& ANet,
                                                           TypeInformationBase& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  // The short string sits at an odd offset: moved as bytes.
  const auto code = LireNonAligne<TypeChaineCourte12>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                      offsetof(TypeNetInformationBaseVLMAvantTarvik, CodeImport));
  NetTableTrv_InformationBase::ConvertirCodeImport(ANet.Ident, ANet.Date, ANet.ProvenanceInfo, code.EnChaine(),
                                                   AArticle);
}

void TNetInformationBaseVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetInformationBaseVLMAvant11_0_0& ANet,
                                                           TypeInformationBase& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  const TypeNetInformationBaseCodeImportAnsi code = ANet.CodeImport;
  NetTableTrv_InformationBase::ConvertirCodeImport(ANet.Ident, ANet.Date, ANet.ProvenanceInfo, code.EnChaine(),
                                                   AArticle);
}

TNetXi* TInstanciateurInformationBase::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetInformationBase>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetInformationBaseVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetInformationBaseVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiInformationBase::StaticClass(), u"INFORMATIONBASE", u".IBA",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
