#include "storage/people/NetTableTrv_FonctionPersonnel.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_FonctionPersonnel.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetFonctionPersonnel, TypeFonctionPersonnel);
MK_COPIES_STOCKEES_LECTURE(TypeNetFonctionPersonnelTrvAvant2000, TypeFonctionPersonnel);

MK_DEFINIR_CLASSE(TNetFonctionPersonnel, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetFonctionPersonnelTrvAvant2100, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetFonctionPersonnelTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxFonctionPersonnel, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

TypeOrigineCreationFonctionPersonnel NetTableTrv_FonctionPersonnelOrigine(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                                                           uint8_t AValeur) {
  return static_cast<TypeOrigineCreationFonctionPersonnel>(
      ValeurEnumerationStockee(ANetXi, AErreur, AValeur, OCFP_CPE + 1, u"OrigineCreation"));
}

// The older genre order, read from the low 7 bits of the stored byte, and
// the social worker's function, which is always "other" there.
void NetTableTrv_FonctionPersonnelGenreAvant21(uint8_t AGenre, TypeFonctionPersonnel& AArticle) {
  using enum TypeGenreFonctionPersonnelAvant21;
  switch (static_cast<TypeGenreFonctionPersonnelAvant21>(AGenre & 0x7F)) {
    case FPAvant21_Aucune:
      AArticle.GenreFonction = FP_Aucune;
      break;
    case FPAvant21_Direction:
      AArticle.GenreFonction = FP_Direction;
      break;
    case FPAvant21_VieScolaire:
      AArticle.GenreFonction = FP_VieScolaire;
      break;
    case FPAvant21_Encadrement:
      AArticle.GenreFonction = FP_Encadrement;
      break;
    case FPAvant21_Autre:
      AArticle.GenreFonction = FP_Autre;
      break;
    case FPAvant21_Administratif:
      AArticle.GenreFonction = FP_Administratif;
      break;
    default:
      break;
  }
  if (AArticle.OrigineCreation == OCFP_AssistanteSociale) AArticle.GenreFonction = FP_Autre;
}

}  // namespace

void TNetFonctionPersonnel::ConvertirDepuisNet(const TypeNetFonctionPersonnel& ANet, TypeFonctionPersonnel& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_FonctionPersonnelOrigine(this, AErreur, ANet.OrigineCreation);
  AArticle.GenreFonction = static_cast<TypeGenreFonctionPersonnel>(
      ValeurEnumerationStockee(this, AErreur, ANet.GenreFonction, FP_Autre + 1, u"GenreFonction"));
}

void TNetFonctionPersonnel::ConvertirVersNet(const TypeFonctionPersonnel& AArticle, TypeNetFonctionPersonnel& ANet,
                                             IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.OrigineCreation = static_cast<uint8_t>(AArticle.OrigineCreation);
  ANet.GenreFonction = static_cast<uint8_t>(AArticle.GenreFonction);
}

void TNetFonctionPersonnelTrvAvant2100::ConvertirDepuisNet(const TypeNetFonctionPersonnelTrvAvant2100& ANet,
                                                           TypeFonctionPersonnel& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.OrigineCreation = NetTableTrv_FonctionPersonnelOrigine(this, AErreur, ANet.OrigineCreation);
  AArticle.Nom = ANet.Nom;
  NetTableTrv_FonctionPersonnelGenreAvant21(ANet.GenreFonction, AArticle);
}

void TNetFonctionPersonnelTrvAvant2000::ConvertirDepuisNet(const TypeNetFonctionPersonnelTrvAvant2000& ANet,
                                                           TypeFonctionPersonnel& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_FonctionPersonnelOrigine(this, AErreur, ANet.OrigineCreation);
  AArticle.Nom = LireNonAligne<TypeChaineCourte30>(&ANet.Nom).EnChaine();
  NetTableTrv_FonctionPersonnelGenreAvant21(ANet.GenreFonction, AArticle);
}

void TGestionnaireArticlesInitiauxFonctionPersonnel::InitialiserArticlesPredefinis(bool AServeur) {
  TXiFonctionPersonnel* fonctions = GetBaseXiTrv()->XiFonctionPersonnel();
  if (fonctions == nullptr) return;
  for (uint8_t o = OCFP_Professeur; o <= OCFP_CPE; ++o) {
    const auto origine = static_cast<TypeOrigineCreationFonctionPersonnel>(o);
    uint32_t numero = 0;
    try {
      const Chaine nom = LibelleOrigineCreationFonctionPersonnel(origine);
      numero = fonctions->GetNumeroFonctionDOrigine(origine);
      if (numero == 0) numero = fonctions->GetNumeroFonction(nom);
      if (numero == 0 && !AServeur) {
        TypeFonctionPersonnel modele;
        fonctions->InitialiserArticle(modele);
        modele.Nom = nom;
        modele.OrigineCreation = origine;
        modele.GenreFonction = GenreFonctionDOrigine(origine);
        IPtr<IServiceFonctionPersonnel> service;
        ServiceTrv_FonctionPersonnel::ServiceFonctionPersonnel(GetBaseXiTrv()->Services(), service);
        service->CreerSurModele(modele, numero);
      }
    } catch (...) {
      // The predefined function is then absent.
    }
    try {
      fonctions->ProtegerFonction(numero);
      ArticleInitialTraite(AServeur, numero);
    } catch (...) {
      // A manager never raises.
    }
  }
}

TNetXi* TInstanciateurFonctionPersonnel::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe;
  if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetFonctionPersonnelTrvAvant2000>();
  else if (VersionInferieure(ANetBase, {21}))
    classe = ClasseNetXi<TNetFonctionPersonnelTrvAvant2100>();
  else
    classe = ClasseNetXi<TNetFonctionPersonnel>();
  TNetXi* netXi = EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                              TXiFonctionPersonnel::StaticClass(), u"FONCTIONPERSONNEL",
                                              VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiFonctionPersonnel::StaticClass(),
                         new TGestionnaireArticlesInitiauxFonctionPersonnel(ANetBase->GetBaseXi()));
  return netXi;
}
