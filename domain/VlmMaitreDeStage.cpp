#include "domain/VlmMaitreDeStage.h"

#include <functional>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/RessourcesVieScolaire.h"
#include "domain/VlmEleve.h"
#include "domain/VlmReferences.h"
#include "domain/VlmResponsable.h"
#include "foundation/LoginCrypte.h"
#include "queries/RequetesVisu_AuthentifiantMaitreDeStage.h"
#include "queries/RequetesVisu_Coordonnees.h"
#include "queries/RequetesVisu_Entreprise.h"
#include "queries/RequetesVisu_MaitreDeStage.h"
#include "queries/RequetesVisu_Stage.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/common/UtilitaireFormatage.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableTrv_Stage.h"

namespace {

TBaseXiTrv* BaseMaitres() { return BaseXiVlm::BaseXiCourante(); }

TXiMaitreDeStage* TableMaitres() { return BaseMaitres() != nullptr ? BaseMaitres()->XiMaitreDeStage() : nullptr; }

TXiRelationStageMaitreDeStage* TableRelationsMaitres() {
  return BaseMaitres() != nullptr ? BaseMaitres()->XiRelationStageMaitreDeStage() : nullptr;
}

// The master, read without existence test: an absent one raises the
// table's missing-article exception.
TypeMaitreDeStage LireMaitreOuLever(uint32_t ANumero) {
  TypeMaitreDeStage maitre;
  TableMaitres()->LireArticle(ANumero, maitre);
  return maitre;
}

bool LireMaitre(uint32_t ANumero, TypeMaitreDeStage& AMaitre) {
  return TableMaitres() != nullptr && TableMaitres()->TryLireArticle(ANumero, AMaitre);
}

bool LireAuthentifiant(uint32_t ANumero, TypeAuthentifiant& AAuthentifiant) {
  return ANumero != 0 && BaseMaitres() != nullptr && BaseMaitres()->XiAuthentifiant() != nullptr &&
         BaseMaitres()->XiAuthentifiant()->TryLireArticle(ANumero, AAuthentifiant);
}

// The joining rule of the lists of an internship's masters.
void Joindre(Chaine& ATexte, const Chaine& AElement, const Chaine& ASeparateur) {
  if (ATexte.empty())
    ATexte = AElement;
  else
    ATexte += ASeparateur + AElement;
}

uint32_t NumeroDansIndex(TXiMaitreDeStage* AMaitres, TIndexComparaison_* AIndex, const TypeMaitreDeStage& ACle) {
  TGardeCurseur garde(AMaitres);
  TGestionCourant<TypeMaitreDeStage>* curseur = AMaitres->GestionCourant();
  curseur->Contenu = ACle;
  curseur->Chercher(AIndex);
  return curseur->NumeroArticleCourant();
}

uint32_t ChercherMaitre(TBaseXiTrv* ABase, uint32_t ANumeroEntreprise, const Chaine& ANom, const Chaine& APrenoms) {
  if (ABase == nullptr || ABase->XiMaitreDeStage() == nullptr) return 0;
  TXiMaitreDeStage* maitres = ABase->XiMaitreDeStage();
  TypeMaitreDeStage cle{};
  cle.NumeroEntreprise = ANumeroEntreprise;
  cle.Nom = ANom;
  cle.Prenoms = APrenoms;
  const uint32_t numero = NumeroDansIndex(maitres, maitres->FIndexEntrepriseNomPrenoms, cle);
  TypeMaitreDeStage maitre;
  if (numero == 0 || !maitres->TryLireArticle(numero, maitre)) return 0;
  const bool memes = maitre.NumeroEntreprise == ANumeroEntreprise &&
                     !UtilitaireFormatage::DiffereSansCasseNiAccents(maitre.Nom, ANom) &&
                     !UtilitaireFormatage::DiffereSansCasseNiAccents(maitre.Prenoms, APrenoms);
  return memes ? numero : 0;
}

}  // namespace

// ------------------------------------------------------------ TMaitreDeStage

uint32_t TMaitreDeStage::GetArticleNumero(uint32_t ANumeroEntreprise, const Chaine& ANom, const Chaine& APrenoms) {
  return ChercherMaitre(BaseMaitres(), ANumeroEntreprise, ANom, APrenoms);
}

uint32_t TMaitreDeStage::GetArticleNumero(uint32_t A_IBase, uint32_t ANumeroEntreprise, const Chaine& ANom,
                                          const Chaine& APrenoms) {
  return ChercherMaitre(BaseXiVlm::BaseXiDeNumero(static_cast<int32_t>(A_IBase)), ANumeroEntreprise, ANom, APrenoms);
}

uint32_t TMaitreDeStage::GetArticleNumeroParLogin(const TypeLoginCrypte& ALogin) {
  return TableMaitres() != nullptr ? TableMaitres()->NumeroMaitreDeStageDeLogin(ALogin) : 0;
}

uint32_t TMaitreDeStage::GetArticleNumeroPourParseur(uint32_t ANumeroEntreprise, const Chaine& ANom) {
  TXiMaitreDeStage* maitres = TableMaitres();
  if (maitres == nullptr) return 0;
  TypeMaitreDeStage cle{};
  cle.NumeroEntreprise = ANumeroEntreprise;
  cle.Nom = ANom;
  return NumeroDansIndex(maitres,
                         ANumeroEntreprise != 0 ? maitres->FIndexEntrepriseNomPrenoms : maitres->FIndexNomPrenoms, cle);
}

// ------------------------------------------------------------ TChaineMaitreDeStage

Chaine TChaineMaitreDeStage::StrEntreprise(const TypeMaitreDeStage& AArticle) {
  return BaseMaitres()->RequetesVisuEntreprise()->RaisonSocialeEntreprise(AArticle.NumeroEntreprise);
}

Chaine TChaineMaitreDeStage::StrEntreprise(uint32_t ANumero) { return StrEntreprise(LireMaitreOuLever(ANumero)); }

Chaine TChaineMaitreDeStage::StrCivilite(const TypeMaitreDeStage& AArticle) {
  return TCivilite::StrNom(AArticle.NumeroCivilite);
}

Chaine TChaineMaitreDeStage::StrCivilite(uint32_t ANumero) { return StrCivilite(LireMaitreOuLever(ANumero)); }

Chaine TChaineMaitreDeStage::StrNom(uint32_t ANumero) { return LireMaitreOuLever(ANumero).Nom; }

Chaine TChaineMaitreDeStage::StrPrenoms(uint32_t ANumero) { return LireMaitreOuLever(ANumero).Prenoms; }

Chaine TChaineMaitreDeStage::StrNomEtPrenoms(const TypeMaitreDeStage& AArticle, TypeModeNomEtPrenom AMode,
                                             bool AAvecCivilite) {
  // The guardians' names are written from the same three fields.
  TypeResponsable personne{};
  personne.Nom = AArticle.Nom;
  personne.Prenoms = AArticle.Prenoms;
  personne.NumeroCivilite = AArticle.NumeroCivilite;
  return TChaineResponsable::StrNomEtPrenoms(personne, AMode, AAvecCivilite);
}

Chaine TChaineMaitreDeStage::StrNomEtPrenoms(uint32_t ANumero, TypeModeNomEtPrenom AMode, bool AAvecCivilite) {
  return StrNomEtPrenoms(LireMaitreOuLever(ANumero), AMode, AAvecCivilite);
}

Chaine TChaineMaitreDeStage::StrTelFixe(const TypeMaitreDeStage& AArticle, bool AAvecEspaces) {
  return BaseMaitres()->RequetesVisuCoordonnees()->TelephoneFixe(AArticle.NumeroCoordonnees, AAvecEspaces);
}

Chaine TChaineMaitreDeStage::StrTelFixe(uint32_t ANumero, bool AAvecEspaces) {
  return StrTelFixe(LireMaitreOuLever(ANumero), AAvecEspaces);
}

Chaine TChaineMaitreDeStage::StrTelPortable(const TypeMaitreDeStage& AArticle, bool AAvecEspaces) {
  return BaseMaitres()->RequetesVisuCoordonnees()->TelephonePortable(AArticle.NumeroCoordonnees, AAvecEspaces ? 1 : 0);
}

Chaine TChaineMaitreDeStage::StrTelPortable(uint32_t ANumero, bool AAvecEspaces) {
  return StrTelPortable(LireMaitreOuLever(ANumero), AAvecEspaces);
}

Chaine TChaineMaitreDeStage::StrFax(const TypeMaitreDeStage& AArticle, bool AAvecEspaces) {
  return BaseMaitres()->RequetesVisuCoordonnees()->AutreTelephone(AArticle.NumeroCoordonnees, AAvecEspaces);
}

Chaine TChaineMaitreDeStage::StrFax(uint32_t ANumero, bool AAvecEspaces) {
  return StrFax(LireMaitreOuLever(ANumero), AAvecEspaces);
}

Chaine TChaineMaitreDeStage::StrEmail(uint32_t ANumero) {
  return BaseMaitres() != nullptr ? BaseMaitres()->RequetesVisuMaitreDeStage()->EmailMaitreDeStage(ANumero) : Chaine();
}

Chaine TChaineMaitreDeStage::StrLogin(const TypeMaitreDeStage& AArticle, bool AAfficher) {
  TypeAuthentifiant authentifiant;
  if (!LireAuthentifiant(AArticle.NumeroAuthentifiant, authentifiant)) return Chaine();
  return AAfficher ? authentifiant.Login.GetLogin() : LoadResString(rsDomaineMasque);
}

Chaine TChaineMaitreDeStage::StrLogin(uint32_t ANumero, bool AAfficher) {
  return StrLogin(LireMaitreOuLever(ANumero), AAfficher);
}

Chaine TChaineMaitreDeStage::StrLoginEnClair(const TypeMaitreDeStage& AArticle) {
  TypeAuthentifiant authentifiant;
  return LireAuthentifiant(AArticle.NumeroAuthentifiant, authentifiant) ? authentifiant.Login.GetLogin() : Chaine();
}

Chaine TChaineMaitreDeStage::StrLoginEnClair(uint32_t ANumero) { return StrLoginEnClair(LireMaitreOuLever(ANumero)); }

Chaine TChaineMaitreDeStage::StrMotDePasse(uint32_t ANumero, bool AUtiliseMasque) {
  TypeMaitreDeStage maitre;
  if (!LireMaitre(ANumero, maitre) || BaseMaitres()->RequetesVisuAuthentifiantMaitreDeStage() == nullptr)
    return Chaine();
  const Chaine motDePasse = BaseMaitres()->RequetesVisuAuthentifiantMaitreDeStage()->MotDePasseMaitreDeStage(ANumero);
  if (AUtiliseMasque && !motDePasse.empty()) return LoadResString(rsDomaineMasque);
  return motDePasse;
}

Chaine TChaineMaitreDeStage::StrAuthentifiantCas(uint32_t ANumero) {
  TypeMaitreDeStage maitre;
  if (!LireMaitre(ANumero, maitre) || BaseMaitres()->RequetesVisuAuthentifiantMaitreDeStage() == nullptr)
    return Chaine();
  return BaseMaitres()->RequetesVisuAuthentifiantMaitreDeStage()->IdentifiantCASMaitreDeStage(ANumero);
}

Chaine TChaineMaitreDeStage::StrLoginENTEnClair(uint32_t ANumero) {
  TypeMaitreDeStage maitre;
  if (!LireMaitre(ANumero, maitre) || BaseMaitres()->RequetesVisuAuthentifiantMaitreDeStage() == nullptr)
    return Chaine();
  return BaseMaitres()->RequetesVisuAuthentifiantMaitreDeStage()->IdentifiantENTMaitreDeStage(ANumero);
}

Chaine TChaineMaitreDeStage::StrFonction(const TypeMaitreDeStage& AArticle) {
  TypeFonctionEntreprise fonction;
  if (AArticle.NumeroFonctionEntreprise == 0 || BaseMaitres()->XiFonctionEntreprise() == nullptr ||
      !BaseMaitres()->XiFonctionEntreprise()->TryLireArticle(AArticle.NumeroFonctionEntreprise, fonction))
    return Chaine();
  return fonction.Nom;
}

Chaine TChaineMaitreDeStage::StrFonction(uint32_t ANumero) { return StrFonction(LireMaitreOuLever(ANumero)); }

// ------------------------------------------------------------ TRelationStageMaitreDeStage

uint32_t TRelationStageMaitreDeStage::GetArticleNumero(uint32_t ANumeroStage, uint32_t ANumeroMaitreDeStage) {
  TXiRelationStageMaitreDeStage* relations = TableRelationsMaitres();
  if (relations == nullptr) return 0;
  TGardeCurseur garde(relations);
  TGestionCourant<TypeRelationStageMaitreDeStage>* curseur = relations->GestionCourant();
  curseur->Contenu = TypeRelationStageMaitreDeStage{};
  curseur->Contenu.NumeroStage = ANumeroStage;
  curseur->Contenu.NumeroMaitreDeStage = ANumeroMaitreDeStage;
  curseur->Chercher(relations->FIndexStageMaitre);
  const uint32_t numero = curseur->NumeroArticleCourant();
  TypeRelationStageMaitreDeStage relation;
  if (numero == 0 || !relations->TryLireArticle(numero, relation)) return 0;
  return relation.NumeroStage == ANumeroStage && relation.NumeroMaitreDeStage == ANumeroMaitreDeStage ? numero : 0;
}

TypeListeCardinal TRelationStageMaitreDeStage::GetListeELeveDeMaitreDeStage(uint32_t ANumeroMaitreDeStage) {
  TypeListeCardinal eleves;
  TXiRelationStageMaitreDeStage* relations = TableRelationsMaitres();
  if (relations == nullptr) return eleves;
  for (const uint32_t numeroStage : relations->NumerosStagesDeMaitreDeStage(ANumeroMaitreDeStage)) {
    TypeStage stage;
    BaseMaitres()->XiStage()->LireArticle(numeroStage, stage);
    if (stage.NumeroEleve != 0 && !eleves.Contient(stage.NumeroEleve)) eleves.Ajouter(stage.NumeroEleve);
  }
  return eleves;
}

bool TRelationStageMaitreDeStage::LEleveFaitPartieDesStagiairesDuMaitreDeStage(uint32_t ANumeroEleve,
                                                                               uint32_t ANumeroMaitreDeStage) {
  if (ANumeroEleve == 0 || ANumeroMaitreDeStage == 0) return false;
  return GetListeELeveDeMaitreDeStage(ANumeroMaitreDeStage).Contient(ANumeroEleve);
}

// ------------------------------------------------------------ TChaineRelationStageMaitreDeStage

namespace {

Chaine NomsDesMaitres(uint32_t ANumeroStage, const Chaine& ASeparator, bool AAvecFonction) {
  Chaine texte;
  TXiRelationStageMaitreDeStage* relations = TableRelationsMaitres();
  if (ANumeroStage == 0 || relations == nullptr) return texte;
  for (const uint32_t maitre : relations->NumerosMaitresDeStageDeStageParOrdre(ANumeroStage)) {
    const TypeMaitreDeStage article = LireMaitreOuLever(maitre);
    Chaine nom = TChaineMaitreDeStage::StrNomEtPrenoms(article, MNP_PremierPrenomFormatte_Nom, false);
    if (AAvecFonction && article.NumeroFonctionEntreprise != 0)
      nom += u" (" + BaseMaitres()->RequetesVisuStage()->NomFonctionEntreprise(article.NumeroFonctionEntreprise) + u")";
    Joindre(texte, nom, ASeparator);
  }
  return texte;
}

Chaine TelephonesDesMaitres(uint32_t ANumeroStage, const Chaine& ASeparator,
                            const std::function<Chaine(uint32_t)>& ATelephone) {
  Chaine texte;
  TXiRelationStageMaitreDeStage* relations = TableRelationsMaitres();
  if (ANumeroStage == 0 || relations == nullptr) return texte;
  const TCardinalDynArray maitres = relations->NumerosMaitresDeStageDeStage(ANumeroStage);
  for (const uint32_t maitre : maitres) {
    Chaine telephone = ATelephone(maitre);
    // With several masters a blank would shift the phones against the names.
    if (telephone.empty() && maitres.Length() > 1) telephone = u"-";
    Joindre(texte, telephone, ASeparator);
  }
  return texte;
}

}  // namespace

Chaine TChaineRelationStageMaitreDeStage::StrNomPrenomMDS(uint32_t ANumeroStage, const Chaine& ASeparator) {
  return NomsDesMaitres(ANumeroStage, ASeparator, false);
}

Chaine TChaineRelationStageMaitreDeStage::StrNomPrenomMDSAvecFonction(uint32_t ANumeroStage, const Chaine& ASeparator) {
  return NomsDesMaitres(ANumeroStage, ASeparator, true);
}

Chaine TChaineRelationStageMaitreDeStage::StrTelFixeMDS(uint32_t ANumeroStage, bool AAvecEspaces,
                                                        const Chaine& ASeparator) {
  return TelephonesDesMaitres(ANumeroStage, ASeparator, [&](uint32_t AMaitre) {
    return TChaineMaitreDeStage::StrTelFixe(AMaitre, AAvecEspaces);
  });
}

Chaine TChaineRelationStageMaitreDeStage::StrFaxMDS(uint32_t ANumeroStage, bool AAvecEspaces,
                                                    const Chaine& ASeparator) {
  return TelephonesDesMaitres(ANumeroStage, ASeparator,
                              [&](uint32_t AMaitre) { return TChaineMaitreDeStage::StrFax(AMaitre, AAvecEspaces); });
}

Chaine TChaineRelationStageMaitreDeStage::StrAppreciationDeStageEtMaitreDeStage(uint32_t ANumeroStage,
                                                                                uint32_t ANumeroMaitreDeStage,
                                                                                bool ASupprimerRC) {
  if (ANumeroStage == 0 || ANumeroMaitreDeStage == 0) return Chaine();
  TypeRelationStageMaitreDeStage relation;
  const uint32_t numero = GetArticleNumero(ANumeroStage, ANumeroMaitreDeStage);
  if (numero == 0 || !TableRelationsMaitres()->TryLireArticle(numero, relation)) return Chaine();
  return ASupprimerRC ? UtilitaireFormatage::TUtilitaireChaine::EnleveRetourChariot(relation.Appreciation)
                      : relation.Appreciation;
}

Chaine TChaineRelationStageMaitreDeStage::StrElevesDeMaitreDeStage(uint32_t ANumeroMaitreDeStage,
                                                                   const Chaine& ASeparator) {
  Chaine texte;
  const TypeListeCardinal eleves = GetListeELeveDeMaitreDeStage(ANumeroMaitreDeStage);
  for (int32_t i = 0; i < eleves.Count(); ++i)
    Joindre(texte, VlmEleve::StrNomEleve(eleves.Element(i), MNP_Nom_PremierPrenomFormatte), ASeparator);
  return texte;
}
