#include "storage/lesson-book/NetTableTrv_DocumentJoint.h"

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/people/TableTrv_Professeur.h"

MK_COPIES_STOCKEES(TypeNetDocumentJoint, TypeDocumentJoint);
MK_COPIES_STOCKEES_LECTURE(TypeNetDocumentJointVLMAvant12_0_0, TypeDocumentJoint);
MK_COPIES_STOCKEES_LECTURE(TypeNetDocumentJointVLMAvant11_0_0, TypeDocumentJoint);

MK_DEFINIR_CLASSE(TNetDocumentJoint, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDocumentJointVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDocumentJointVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_DocumentJoint {

namespace {

TXiClientServeur_* Professeurs(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiProfesseur()) : nullptr;
}

TXiClientServeur_* FichiersExternes(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiFichierExterne()) : nullptr;
}

TypeNatureLienExterne Nature(TNetXi* ANetXi, IPtr<IResultat>& AErreur, TypeNatureLienExterne ANature) {
  return static_cast<TypeNatureLienExterne>(
      ValeurEnumerationStockee(ANetXi, AErreur, static_cast<uint8_t>(ANature), DJ_Fichier + 1, u"NatureDocument"));
}

}  // namespace

Chaine LibelleAvecExtension(const Chaine& ALibelle, const Chaine& AAdressePhysique) {
  const size_t position = AAdressePhysique.find_last_of(u".\\:");
  if (position == Chaine::npos || AAdressePhysique[position] != u'.') return ALibelle;
  return ALibelle + AAdressePhysique.substr(position);
}

}  // namespace NetTableTrv_DocumentJoint

void TNetDocumentJoint::ConvertirDepuisNet(const TypeNetDocumentJoint& ANet, TypeDocumentJoint& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroProfesseur = IdentVersNumero(NetTableTrv_DocumentJoint::Professeurs(this), ANet.IdentProfesseur, true,
                                              0, false, AErreur, GetXi());
  NetTableTrv_DocJointEtablissement::LienExterneDepuisNet(this, ANet.LienExterne, AArticle.LienExterne, AErreur);
}

void TNetDocumentJoint::ConvertirVersNet(const TypeDocumentJoint& AArticle, TypeNetDocumentJoint& ANet,
                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentProfesseur = NumeroVersIdent(NetTableTrv_DocumentJoint::Professeurs(this), AArticle.NumeroProfesseur, true,
                                         0, false, AErreur, GetXi());
  NetTableTrv_DocJointEtablissement::LienExterneVersNet(this, AArticle.LienExterne, ANet.LienExterne, AErreur);
}

void TNetDocumentJointVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetDocumentJointVLMAvant12_0_0& ANet,
                                                         TypeDocumentJoint& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t AGenre) {
  using namespace NetTableTrv_DocumentJoint;
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.LienExterne.NatureDocument = Nature(this, AErreur, ANet.NatureDocument);
  AArticle.LienExterne.LibellePublie =
      LireNonAligne<TypeChaineCourteN<255>>(octets + offsetof(TypeNetDocumentJointVLMAvant12_0_0, LibellePublie))
          .EnChaine();
  AArticle.LienExterne.AdressePhysique =
      LireNonAligne<TypeChaineCourteN<255>>(octets + offsetof(TypeNetDocumentJointVLMAvant12_0_0, AdressePhysique))
          .EnChaine();
  AArticle.NumeroProfesseur =
      IdentVersNumero(Professeurs(this), ANet.IdentProfesseur, true, 0, false, AErreur, GetXi());
  AArticle.LienExterne.NumeroFichierExterne =
      IdentVersNumero(FichiersExternes(this), ANet.IdentFichierExterne, false, 0, false, AErreur, GetXi());
}

void TNetDocumentJointVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetDocumentJointVLMAvant11_0_0& ANet,
                                                         TypeDocumentJoint& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t AGenre) {
  using namespace NetTableTrv_DocumentJoint;
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.LienExterne.NatureDocument = Nature(this, AErreur, ANet.NatureDocument);
  AArticle.LienExterne.LibellePublie = ANet.LibellePublie.EnChaine();
  AArticle.LienExterne.AdressePhysique = ANet.AdressePhysique.EnChaine();
  AArticle.LienExterne.NumeroFichierExterne = 0;
  AArticle.NumeroProfesseur =
      IdentVersNumero(Professeurs(this), ANet.IdentProfesseur, true, 0, false, AErreur, GetXi());
}

void TNetDocumentJointVLMAvant11_0_0::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>&,
                                                          void* AArticle) {
  using namespace NetTableTrv_DocumentJoint;
  if (ANumero == 0 || AArticle == nullptr || GetXi() == nullptr) return;
  const auto& stocke = *static_cast<const TypeNetDocumentJointVLMAvant11_0_0*>(AAdresseStocke);
  TypeDocumentJoint copie = *static_cast<const TypeDocumentJoint*>(AArticle);
  if (copie.LienExterne.NatureDocument != DJ_Fichier) return;
  copie.LienExterne.LibellePublie =
      LibelleAvecExtension(copie.LienExterne.LibellePublie, copie.LienExterne.AdressePhysique);
  // Outside the guarded block on purpose: a file without its teacher cannot
  // be placed, and the read of the base stops on it.
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TXiClientServeur_* professeurs = Professeurs(this);
  if (base == nullptr || professeurs == nullptr || copie.NumeroProfesseur == 0)
    throw EExceptionArticleInexistant(professeurs, copie.NumeroProfesseur);
  const uint32_t identProfesseur = professeurs->GetIdentDeNumeroAvecException(copie.NumeroProfesseur);
  const Chaine nomRelatif = UIntToStr(identProfesseur) + u"\\" + copie.LienExterne.LibellePublie;
  try {
    IPtr<IServiceFichierExterne> service;
    ServiceCP_FichierExterne::ServiceFichierExterne(base->Services(), service);
    uint32_t numero = 0;
    service->CreerEnregistrement(nomRelatif, 1, stocke.TailleDisque, stocke.Checksum.EnChaine(), numero);
    copie.LienExterne.NumeroFichierExterne = numero;
    GetXi()->Modifier(ANumero, &copie);
  } catch (...) {
    // The document stays readable without its file record: the row keeps
    // its label without extension and no external file.
  }
}

TNetXi* TInstanciateurDocumentJoint::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetDocumentJoint>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetDocumentJointVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetDocumentJointVLMAvant12_0_0>())});
  return Enregistrer(ANetBase, classe, TXiDocumentJoint::StaticClass(), u"DOCUMENTJOINT", u".DOJ",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
