#pragma once
// What the table services of the simulated main server share, whichever
// file of the server defines them: the server's state (its output, the
// clients it sends changes to, the refusal), the refusal and the output
// line at the start of a call, the article commands of the call's
// transaction, and the creation and deletion of one row. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/CommandeArticle.h"
#include "datacore/NetBaseTrans.h"
#include "datacore/NetXi.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionResultat.h"
#include "link/ResultatsServices.h"
#include "link/ServicesBase.h"
#include "platform/Exceptions.h"
#include "storage/Type_OptionOperationTableau.h"
#include "tools/ServeurPrincipalSimule/ServicesSimules.h"

struct TServicesServeurSimule::TEtat {
  std::function<void(const std::string&)> Sortie;
  std::function<void(const Chaine&, const std::vector<uint8_t>&)> Diffuser;
  bool Refus = false;

  void Ecrire(const std::string& ALigne) const {
    if (Sortie) Sortie(ALigne);
  }
};

// The base of the server's table services.
class TServiceTableSimule : public TServiceTarvik {
 public:
  TServiceTableSimule(TListeProxiesServicesInvocables* AListe, TBaseXiVlm* ABase, TNetBase* ANetBase,
                      std::shared_ptr<TServicesServeurSimule::TEtat> AEtat, const char* AInterface)
      : TServiceTarvik(AListe, ABase, ANetBase), FEtat(std::move(AEtat)), FInterface(AInterface) {}

 protected:
  TBaseXiTrv& BaseTrv() const { return static_cast<TBaseXiTrv&>(*Base()); }
  void Debut(const std::string& AMethode, const std::string& AValeurs) const {
    if (FEtat->Refus) throw EResultat(IPtr<IResultat>(new TResultatBaseDroitsInsuffisants()));
    FEtat->Ecrire("SERVICE " + std::string(FInterface) + "." + AMethode + (AValeurs.empty() ? "" : " ") + AValeurs);
  }
  // The change of the article ANumero of ATable (for a deletion, before
  // it) as an article command of the call's transaction.
  void Noter(TXiClientServeur_* ATable, uint32_t ANumero, uint8_t AGenre) const {
    TNetXi* netXi = nullptr;
    for (int32_t i = 0; netXi == nullptr && i < NetBase()->NbNetXi(); ++i)
      if (NetBase()->GetNetXi(i)->GetXi() == ATable) netXi = NetBase()->GetNetXi(i);
    if (netXi == nullptr) throw Exception(u"Table sans stockage : " + ATable->ClassName());
    auto* commande = new TCommandeModificationArticle(netXi, AGenre, new TArticleNetXiSerialise(netXi, ANumero));
    auto* base = dynamic_cast<INetBaseTrans*>(NetBase());
    IPtr<ITransactionNetBase> transaction = base->GetTransactionCourante();
    if (transaction) {
      transaction->AjouterCommandes({commande});
    } else {
      std::vector<TCommandeModification*> commandes{commande};
      base->CommitCommandes(commandes, false, false);
    }
  }
  // The deletion of the article ANumero of ATable, noted before it.
  void SupprimerLigne(TXiClientServeur_& ATable, uint32_t ANumero) const {
    VerifierArticleSupprimable(&ATable, ANumero);
    Noter(&ATable, ANumero, GMA_Suppression);
    if (!ATable.Supprimer(ANumero)) LeverResultatArticleParDefaut(&ATable);
  }
  // Each number deleted in turn: the first failure stops everything under
  // OOT_AnnulerSiErreur (the call's transaction undoes the others);
  // otherwise the failures are gathered in an error result, dropped under
  // OOT_ContinuerSiErreurRetourSucces.
  IPtr<IResultat> SupprimerChacun(TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                                  const std::function<void(uint32_t)>& ASupprimer) const {
    IPtr<IResultat> erreurs;
    for (uint32_t numero : ANumeros) {
      try {
        ASupprimer(numero);
      } catch (const Exception& e) {
        if (AOption == OOT_AnnulerSiErreur) throw;
        if (!erreurs) erreurs = NouvelleErreur(Chaine());
        erreurs->AjouterResultat(NouvelleErreur(e.Message()));
      }
    }
    return AOption == OOT_ContinuerSiErreur ? erreurs : nullptr;
  }
  static std::string Idents(TXiClientServeur_* ATable, TOpenArray<uint32_t> ANumeros) {
    std::string texte;
    for (uint32_t numero : ANumeros)
      texte += (texte.empty() ? "" : " ") + std::to_string(ATable->GetIdentDeNumero(numero));
    return texte;
  }

  std::shared_ptr<TServicesServeurSimule::TEtat> FEtat;
  const char* FInterface;
};

// A table service that also creates rows.
class TServiceLigneSimule : public TServiceTableSimule {
 public:
  using TServiceTableSimule::TServiceTableSimule;

 protected:
  template <class T>
  uint32_t CreerLigne(TXiClientServeur<T>& ATable, T& ARecord) const {
    // The table gives the new row its ident.
    const uint32_t numero = ATable.Creer(ARecord);
    if (numero == 0) LeverResultatArticleParDefaut(&ATable);
    Noter(&ATable, numero, GMA_Creation);
    return numero;
  }
};