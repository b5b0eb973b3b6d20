#include "services/people/ImplServiceTrv_CopieUtilisateur.h"

#include <set>
#include <vector>

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_PrecisionDroit.h"
#include "tables/common/CleIndex.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/people/TableTrv_CopieGroupeUtilisateur.h"
#include "tables/people/TableTrv_CopieUtilisateur.h"
#include "tables/people/TableTrv_PrecisionDroit.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"

namespace {

// The users base's table, or a refusal before anything changes: with no
// users base open there is nothing to bring the copies in line with, and
// reading on would unlink every copy.
template <class TTable>
TTable& TableBaseUtilisateurs(TTable* ATable) {
  if (ATable == nullptr)
    throw EOperationNonApplicable(
        u"Synchronisation des copies des utilisateurs impossible : la base des utilisateurs n'est pas ouverte.");
  return *ATable;
}

std::vector<uint32_t> NumerosArticlesSynchronises(const TXi& ATable) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  return {numeros.begin(), numeros.end()};
}

// Among the copies carrying the name (the table's name index, in number
// order), the one not matched yet that the table's name finder would
// prefer: the first without source, else the first; 0 when none.
template <class T>
uint32_t CopieDeNomLibre(TXiClientServeur<T>& ATable, TIndexComparaison_* AIndexNom, const Chaine& ANom,
                         const std::set<uint32_t>& AAppariees) {
  uint32_t premiere = 0;
  for (const uint32_t numero : TableauNumerosDeCle(AIndexNom, {ANom})) {
    if (AAppariees.count(numero) != 0) continue;
    if (static_cast<const T*>(ATable.RecordDeNumero(numero))->NumeroOriginal == 0) return numero;
    if (premiere == 0) premiere = numero;
  }
  return premiere;
}

}  // namespace

// ---------------------------------------------------------------- group copies

MK_DEFINIR_CADRE_SERVICE(TServiceCopieGroupeUtilisateur, IServiceCopieGroupeUtilisateur, DescriptionServiceCopieGroupeUtilisateur, cMasqueClientsTrvEtVlm)

TXiCopieGroupeUtilisateur& TServiceCopieGroupeUtilisateur::Xi() const { return *BaseTrv().XiCopieGroupeUtilisateur(); }

void TServiceCopieGroupeUtilisateur::Supprimer(uint32_t ANumeroCopieGroupeUtilisateur) {
  SuppressionEnCascade(Xi(), ANumeroCopieGroupeUtilisateur, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    const TDynArray<uint32_t> membres =
        base.XiCopieUtilisateur()->GetCopiesDeGroupe(ANumeroCopieGroupeUtilisateur).VersTableau();
    for (const uint32_t membre : membres)
      Service<IServiceCopieUtilisateur>()->AffecterCopieGroupeParDefautANumero(membre);
    Service<IServicePrecisionDroit>()->SupprimerTableau(
        base.XiPrecisionDroit()->GetPrecisionsPour(GPDP_GroupeUtilisateur, ANumeroCopieGroupeUtilisateur).VersTableau(),
        OOT_AnnulerSiErreur);
  });
}

void TServiceCopieGroupeUtilisateur::Synchroniser(bool AEtCopieUtilisateur) {
  TXiGroupeUtilisateurs& groupes = TableBaseUtilisateurs(I_GestionBaseUtilisateurs::TableGroupesUtilisateurs());
  DansTransaction([&] {
    TXiCopieGroupeUtilisateur& copies = Xi();
    std::set<uint32_t> appariees;
    std::vector<uint32_t> sansCopie;
    TypeGroupeUtilisateurs groupe;
    TypeCopieGroupeUtilisateur copie;
    for (const uint32_t numeroGroupe : NumerosArticlesSynchronises(groupes)) {
      groupes.LireArticle(numeroGroupe, groupe);
      const uint32_t numeroCopie = copies.GetNumeroCopieDOriginal(numeroGroupe);
      if (numeroCopie == 0) {
        sansCopie.push_back(numeroGroupe);
        continue;
      }
      appariees.insert(numeroCopie);
      copies.LireArticle(numeroCopie, copie);
      if (copie.Nom != groupe.Nom) {
        copie.Nom = groupe.Nom;
        Ecriture(copies, numeroCopie, copie);
      }
    }
    for (const uint32_t numeroGroupe : sansCopie) {
      groupes.LireArticle(numeroGroupe, groupe);
      const uint32_t numeroCopie = CopieDeNomLibre(copies, copies.FIndexNom, groupe.Nom, appariees);
      if (numeroCopie == 0) {
        appariees.insert(CreationInitialisee<TypeCopieGroupeUtilisateur>(copies, [&](TypeCopieGroupeUtilisateur& A) {
          A.Nom = groupe.Nom;
          A.NumeroOriginal = numeroGroupe;
        }));
        continue;
      }
      appariees.insert(numeroCopie);
      copies.LireArticle(numeroCopie, copie);
      if (copie.Nom != groupe.Nom || copie.NumeroOriginal != numeroGroupe) {
        copie.Nom = groupe.Nom;
        copie.NumeroOriginal = numeroGroupe;
        Ecriture(copies, numeroCopie, copie);
      }
    }
    // A copy whose group is gone keeps its row and its precisions: a later
    // group of its name takes it over.
    for (const uint32_t numeroCopie : NumerosArticlesSynchronises(copies)) {
      if (appariees.count(numeroCopie) != 0) continue;
      copies.LireArticle(numeroCopie, copie);
      if (copie.NumeroOriginal == 0) continue;
      copie.NumeroOriginal = 0;
      Ecriture(copies, numeroCopie, copie);
    }
    if (AEtCopieUtilisateur) Service<IServiceCopieUtilisateur>()->Synchroniser();
  });
}

// ---------------------------------------------------------------- user copies

MK_DEFINIR_CADRE_SERVICE(TServiceCopieUtilisateur, IServiceCopieUtilisateur, DescriptionServiceCopieUtilisateur, cMasqueClientsTrvEtVlm)

TXiCopieUtilisateur& TServiceCopieUtilisateur::Xi() const { return *BaseTrv().XiCopieUtilisateur(); }

void TServiceCopieUtilisateur::TransfererA(uint32_t ANumeroCopieUtilisateur, uint32_t ARemplacant) {
  Verifier(&Xi(), ANumeroCopieUtilisateur, Controle::Existence);
  Verifier(&Xi(), ARemplacant, Controle::Existence);
  DansTransaction([&] {
    Service<IServicePrecisionDroit>()->ModifierTableauPour(
        BaseTrv().XiPrecisionDroit()->GetPrecisionsPour(GPDP_Utilisateur, ANumeroCopieUtilisateur).VersTableau(),
        TypePrecisionDroitPour{GPDP_Utilisateur, ARemplacant}, OOT_AnnulerSiErreur);
  });
}

void TServiceCopieUtilisateur::AffecterCopieGroupeParDefautANumero(uint32_t ANumeroCopieUtilisateur) {
  ModificationChamp(Xi(), ANumeroCopieUtilisateur, &TypeCopieUtilisateur::NumeroCopieGroupe, 0u);
}

void TServiceCopieUtilisateur::Supprimer(uint32_t ANumeroCopieUtilisateur) {
  SuppressionEnCascade(Xi(), ANumeroCopieUtilisateur, Controle::Supprimable, [&] {
    Service<IServicePrecisionDroit>()->SupprimerTableau(
        BaseTrv().XiPrecisionDroit()->GetPrecisionsPour(GPDP_Utilisateur, ANumeroCopieUtilisateur).VersTableau(),
        OOT_AnnulerSiErreur);
  });
}

void TServiceCopieUtilisateur::Synchroniser() {
  TXiUtilisateur& utilisateurs = TableBaseUtilisateurs(I_GestionBaseUtilisateurs::TableUtilisateurs());
  TXiAffectationUtilisateur& affectations =
      TableBaseUtilisateurs(I_GestionBaseUtilisateurs::TableAffectationsUtilisateurs());
  const uint32_t profil = TableBaseUtilisateurs(I_GestionBaseUtilisateurs::TableProfilsServeur()).GetNumeroProfilCourant();
  DansTransaction([&] {
    TXiCopieUtilisateur& copies = Xi();
    TXiCopieGroupeUtilisateur& copiesGroupes = *BaseTrv().XiCopieGroupeUtilisateur();
    struct TSansCopie {
      uint32_t Utilisateur;
      uint32_t CopieGroupe;
    };
    std::set<uint32_t> appariees;
    std::vector<TSansCopie> sansCopie;
    TypeUtilisateur utilisateur;
    TypeCopieUtilisateur copie;
    for (const uint32_t numeroUtilisateur : NumerosArticlesSynchronises(utilisateurs)) {
      utilisateurs.LireArticle(numeroUtilisateur, utilisateur);
      // No assignment in the current profile, or a group without copy:
      // none (GetNumeroCopieDOriginal answers 0 for the group 0).
      const uint32_t copieGroupe =
          copiesGroupes.GetNumeroCopieDOriginal(affectations.GetNumeroGroupeUtilisateurs(numeroUtilisateur, profil));
      const uint32_t numeroCopie = copies.GetNumeroCopieDOriginal(numeroUtilisateur);
      if (numeroCopie == 0) {
        sansCopie.push_back({numeroUtilisateur, copieGroupe});
        continue;
      }
      appariees.insert(numeroCopie);
      copies.LireArticle(numeroCopie, copie);
      if (copie.Nom != utilisateur.NomUtilisateur || copie.NumeroCopieGroupe != copieGroupe) {
        copie.Nom = utilisateur.NomUtilisateur;
        copie.NumeroCopieGroupe = copieGroupe;
        Ecriture(copies, numeroCopie, copie);
      }
    }
    for (const TSansCopie& sans : sansCopie) {
      utilisateurs.LireArticle(sans.Utilisateur, utilisateur);
      const uint32_t numeroCopie = CopieDeNomLibre(copies, copies.FIndexNom, utilisateur.NomUtilisateur, appariees);
      if (numeroCopie == 0) {
        appariees.insert(CreationInitialisee<TypeCopieUtilisateur>(copies, [&](TypeCopieUtilisateur& A) {
          A.Nom = utilisateur.NomUtilisateur;
          A.NumeroOriginal = sans.Utilisateur;
          A.NumeroCopieGroupe = sans.CopieGroupe;
        }));
        continue;
      }
      appariees.insert(numeroCopie);
      copies.LireArticle(numeroCopie, copie);
      if (copie.Nom != utilisateur.NomUtilisateur || copie.NumeroOriginal != sans.Utilisateur ||
          copie.NumeroCopieGroupe != sans.CopieGroupe) {
        copie.Nom = utilisateur.NomUtilisateur;
        copie.NumeroOriginal = sans.Utilisateur;
        copie.NumeroCopieGroupe = sans.CopieGroupe;
        Ecriture(copies, numeroCopie, copie);
      }
    }
    for (const uint32_t numeroCopie : NumerosArticlesSynchronises(copies)) {
      if (appariees.count(numeroCopie) != 0) continue;
      copies.LireArticle(numeroCopie, copie);
      const bool delier = copie.NumeroOriginal != 0;
      const bool groupePerdu = copie.NumeroCopieGroupe != 0 && !copiesGroupes.ArticleExiste(copie.NumeroCopieGroupe);
      if (!delier && !groupePerdu) continue;
      if (delier) copie.NumeroOriginal = 0;
      if (groupePerdu) copie.NumeroCopieGroupe = 0;
      Ecriture(copies, numeroCopie, copie);
    }
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_CopieUtilisateur_Operations.inc"
