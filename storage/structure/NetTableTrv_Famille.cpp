#include "storage/structure/NetTableTrv_Famille.h"

#include "base/BaseXiTrv.h"
#include "platform/Conversions.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetFamille, TypeFamille);

namespace NetTableTrv_Famille {

Chaine NomUnique(TXiFamille* AFamilles, const Chaine& ANom) {
  Chaine nom = ANom;
  if (AFamilles == nullptr) return nom;
  // The suffixes accumulate (name_1, then name_1_2): old bases did not
  // require unique names, the school base does.
  int32_t n = 0;
  for (;;) {
    const uint32_t numero = AFamilles->NumeroDeNom(nom);
    if (numero == 0 || !AFamilles->ArticleExiste(numero)) return nom;
    ++n;
    nom += Format(u"_%s", {IntToStr(n)});
  }
}

TypeGenreFamille GenreDeQEL(uint8_t AGenre) {
  switch (static_cast<TypeGenreFamilleQELAvantTarvik>(AGenre & 0x7F)) {
    case TypeGenreFamilleQELAvantTarvik::FAMqel_Matiere: return FAM_Matiere;
    case TypeGenreFamilleQELAvantTarvik::FAMqel_Professeur: return FAM_Professeur;
    case TypeGenreFamilleQELAvantTarvik::FAMqel_Groupe: return FAM_Groupe;
    case TypeGenreFamilleQELAvantTarvik::FAMqel_Classe: return FAM_Classe;
    case TypeGenreFamilleQELAvantTarvik::FAMqel_Salle: return FAM_Salle;
    case TypeGenreFamilleQELAvantTarvik::FAMqel_Cours: return FAM_Cours;
    case TypeGenreFamilleQELAvantTarvik::FAMqel_Eleve: return FAM_Eleve;
    default: return FAM_Aucun;
  }
}

TypeGenreFamille GenreDeVLM(uint8_t AGenre) {
  switch (static_cast<TypeGenreFamilleVLMAvantTarvik>(AGenre & 0x7F)) {
    case TypeGenreFamilleVLMAvantTarvik::FAMvlm_Professeur: return FAM_Professeur;
    case TypeGenreFamilleVLMAvantTarvik::FAMvlm_Classe: return FAM_Classe;
    case TypeGenreFamilleVLMAvantTarvik::FAMvlm_Eleve: return FAM_Eleve;
    case TypeGenreFamilleVLMAvantTarvik::FAMvlm_Matiere: return FAM_Matiere;
    case TypeGenreFamilleVLMAvantTarvik::FAMvlm_Groupe: return FAM_Groupe;
    default: return FAM_Aucun;
  }
}

}  // namespace NetTableTrv_Famille

namespace {

void NetTableTrvFamilleAncienne(TNetXiTrv* ANetXi, TypeFamille& AArticle, uint32_t AIdent, const Chaine& ANom,
                                TypeGenreFamille AGenre) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.Nom = NetTableTrv_Famille::NomUnique(base != nullptr ? base->XiFamille() : nullptr, ANom);
  AArticle.GenresFamille = TypeGenresFamille{AGenre};
}

}  // namespace

MK_DEFINIR_CLASSE(TNetFamille, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetFamilleQELAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetFamilleVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetFamilleVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetFamilleQELAvantTarvik::ConvertirDepuisNet(const TypeNetFamilleQELAvantTarvik& ANet, TypeFamille& AArticle,
                                                   IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte30 nom = ANet.Nom;
  NetTableTrvFamilleAncienne(this, AArticle, ANet.Ident, nom.EnChaine(),
                             NetTableTrv_Famille::GenreDeQEL(ANet.GenreFamille));
}

void TNetFamilleVLMAvantTarvik::ConvertirDepuisNet(const TypeNetFamilleVLMAvantTarvik& ANet, TypeFamille& AArticle,
                                                   IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte16 nom = ANet.Nom;
  NetTableTrvFamilleAncienne(this, AArticle, ANet.Ident, nom.EnChaine(),
                             NetTableTrv_Famille::GenreDeVLM(ANet.GenreFamille));
}

void TNetFamilleVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetFamilleVLMAvant11_0_0& ANet, TypeFamille& AArticle,
                                                   IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvFamilleAncienne(this, AArticle, ANet.Ident, ANet.Nom.EnChaine(),
                             NetTableTrv_Famille::GenreDeVLM(ANet.GenreFamille));
}

TNetXi* TInstanciateurFamille::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetFamille>(),
                    {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetFamilleQELAvantTarvik>()),
                     FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetFamilleVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetFamilleVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiFamille::StaticClass(), u"FAMILLE", u".FAM",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
}
