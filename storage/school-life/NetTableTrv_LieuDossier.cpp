#include "storage/school-life/NetTableTrv_LieuDossier.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_LieuDossier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"

MK_COPIES_STOCKEES(TypeNetLieuDossier, TypeLieuDossier);

MK_DEFINIR_CLASSE(TNetLieuDossier, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetLieuDossierVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetLieuDossierVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxLieuDossier, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace NetTableTrv_LieuDossier {

TypeOrigineCreationLieuDossier OrigineCreationDeNom(TypeGenreLieuDossier AGenreLieu, const Chaine& ANom) {
  // Old bases knew the example places by their French names only.
  static constexpr struct {
    TypeGenreLieuDossier Genre;
    const char16_t* Nom;
    TypeOrigineCreationLieuDossier Origine;
  } cNoms[] = {
      {LD_VieScolaire, u"L'établissement", OCLD_Expl_VieScolaire_Etablissement},
      {LD_VieScolaire, u"Cours de récréation", OCLD_Expl_VieScolaire_CoursRecreation},
      {LD_VieScolaire, u"Salle de classe", OCLD_Expl_VieScolaire_SalleClasse},
      {LD_VieScolaire, u"Gymnase", OCLD_Expl_VieScolaire_Gymnase},
      {LD_VieScolaire, u"Salle de retenue", OCLD_Expl_VieScolaire_SalleRetenue},
      {LD_VieScolaire, u"Maison", OCLD_Expl_VieScolaire_Maison},
      {LD_Stage, u"En entreprise", OCLD_Expl_Stage_Entreprise},
      {LD_Stage, u"L'entreprise", OCLD_Expl_Stage_Entreprise},
      {LD_Stage, u"Au collège", OCLD_Expl_Stage_College},
      {LD_Stage, u"Au lycée", OCLD_Expl_Stage_Lycee},
  };
  const Chaine nom = Trim(ANom);
  for (const auto& n : cNoms)
    if (n.Genre == AGenreLieu && AnsiSameText(nom, n.Nom)) return n.Origine;
  return OCLD_Utilisateur;
}

}  // namespace NetTableTrv_LieuDossier

namespace {

TypeGenreLieuDossier NetTableTrv_LieuDossierGenre(TNetXi* ANetXi, IPtr<IResultat>& AErreur, uint8_t AValeur) {
  return static_cast<TypeGenreLieuDossier>(
      ValeurEnumerationStockee(ANetXi, AErreur, AValeur, LD_VieScolaire + 1, u"GenreLieu"));
}

void NetTableTrv_LieuDossierAncien(TNetXi* ANetXi, uint32_t AIdent, uint8_t AGenre, const Chaine& ANom,
                                   TypeLieuDossier& AArticle, IPtr<IResultat>& AErreur) {
  AArticle.Ident = AIdent;
  AArticle.GenreLieu = NetTableTrv_LieuDossierGenre(ANetXi, AErreur, AGenre);
  AArticle.Nom = ANom;
  AArticle.OrigineCreation = NetTableTrv_LieuDossier::OrigineCreationDeNom(AArticle.GenreLieu, AArticle.Nom);
}

}  // namespace

void TNetLieuDossier::ConvertirDepuisNet(const TypeNetLieuDossier& ANet, TypeLieuDossier& AArticle,
                                         IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationLieuDossier>(
      ValeurEnumerationStockee(this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation & 0xFF),
                               OCLD_Expl_Stage_Entreprise + 1, u"OrigineCreation"));
  AArticle.GenreLieu = NetTableTrv_LieuDossierGenre(this, AErreur, static_cast<uint8_t>(ANet.GenreLieu & 0xFF));
}

void TNetLieuDossier::ConvertirVersNet(const TypeLieuDossier& AArticle, TypeNetLieuDossier& ANet,
                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.OrigineCreation = static_cast<uint32_t>(AArticle.OrigineCreation);
  ANet.GenreLieu = static_cast<uint32_t>(AArticle.GenreLieu);
}

void TNetLieuDossierVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetLieuDossierVLMAvant12_0_0& ANet,
                                                       TypeLieuDossier& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const Chaine nom = LireNonAligne<TypeChaineCourte40>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                       offsetof(TypeNetLieuDossierVLMAvant12_0_0, Nom))
                         .EnChaine();
  NetTableTrv_LieuDossierAncien(this, ANet.Ident, ANet.GenreLieu, nom, AArticle, AErreur);
}

void TNetLieuDossierVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetLieuDossierVLMAvant11_0_0& ANet,
                                                       TypeLieuDossier& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_LieuDossierAncien(this, ANet.Ident, ANet.GenreLieu, ANet.Nom.EnChaine(), AArticle, AErreur);
}

void TGestionnaireArticlesInitiauxLieuDossier::PlacerLieu(TypeOrigineCreationLieuDossier AOrigine,
                                                          TypeGenreLieuDossier AGenre, bool ARenommer,
                                                          const Chaine& ANom) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiLieuDossier* table = base->XiLieuDossier();
  try {
    const uint32_t numeroParOrigine = NumeroDeCle(table->FIndexOrigineCreation, {AOrigine});
    IPtr<IServiceLieuDossier> service;
    if (numeroParOrigine == 0) {
      const uint32_t numero = NumeroDeCle(table->FIndexGenreNom, {AGenre, ANom});
      TypeLieuDossier modele{};
      modele.OrigineCreation = AOrigine;
      modele.GenreLieu = AGenre;
      modele.Nom = ANom;
      ServiceTrv_LieuDossier::ServiceLieuDossier(base->Services(), service);
      if (numero != 0) {
        service->ModifierSurModele(numero, modele);
      } else {
        uint32_t numeroCree = 0;
        service->CreerSurModele(modele, numeroCree);
      }
    } else if (ARenommer) {
      ServiceTrv_LieuDossier::ServiceLieuDossier(base->Services(), service);
      service->ModifierNom(numeroParOrigine, ANom);
    }
  } catch (const Exception&) {
    // A default place the service refuses is simply absent (or left as it
    // was found).
  }
}

void TGestionnaireArticlesInitiauxLieuDossier::InitialiserArticlesParDefaut(uint32_t ANbArticles) {
  if (GetBaseXiTrv()->XiLieuDossier() == nullptr) return;
  if (ANbArticles == 0) {
    struct TypeLieuParDefaut {
      TypeOrigineCreationLieuDossier Origine;
      TypeGenreLieuDossier Genre;
      const TResourceString* Nom;
    };
    static const TypeLieuParDefaut cLieux[] = {
        {OCLD_Expl_VieScolaire_Etablissement, LD_VieScolaire, &rsStockageLieuDossierEtablissement},
        {OCLD_Expl_VieScolaire_CoursRecreation, LD_VieScolaire, &rsStockageLieuDossierCoursRecreation},
        {OCLD_Expl_VieScolaire_SalleClasse, LD_VieScolaire, &rsStockageLieuDossierSalleClasse},
        {OCLD_Expl_VieScolaire_Gymnase, LD_VieScolaire, &rsStockageLieuDossierGymnase},
        {OCLD_Expl_VieScolaire_SalleRetenue, LD_VieScolaire, &rsStockageLieuDossierSalleRetenue},
        {OCLD_Expl_VieScolaire_Maison, LD_VieScolaire, &rsStockageLieuDossierMaison},
        {OCLD_Expl_Stage_College, LD_Stage, &rsStockageLieuDossierCollege},
        {OCLD_Expl_Stage_Lycee, LD_Stage, &rsStockageLieuDossierLycee},
        {OCLD_Expl_Stage_Entreprise, LD_Stage, &rsStockageLieuDossierEntreprise},
    };
    for (const TypeLieuParDefaut& lieu : cLieux) PlacerLieu(lieu.Origine, lieu.Genre, false, LoadResString(*lieu.Nom));
  } else if (FBaseAncienne) {
    PlacerLieu(OCLD_Expl_Stage_Entreprise, LD_Stage, true, LoadResString(rsStockageLieuDossierEntreprise));
  }
}

TNetXi* TInstanciateurLieuDossier::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetLieuDossier>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetLieuDossierVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetLieuDossierVLMAvant12_0_0>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiLieuDossier::StaticClass(), u"LIEUDOSSIER", u".LDO",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr) {
    auto* gestionnaire = new TGestionnaireArticlesInitiauxLieuDossier(ANetBase->GetBaseXi());
    gestionnaire->FBaseAncienne = VersionInferieure(ANetBase, {11});
    DeclarerGestionnaire(ANetBase, TXiLieuDossier::StaticClass(), gestionnaire);
  }
  return netXi;
}
