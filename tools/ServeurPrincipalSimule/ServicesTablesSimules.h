#pragma once
// What the table services of the simulated main server share, for the files
// that add services of their own: the server's state (its output, the
// clients to notify, the refusal, the base the services work on), the base
// class of a table service (the refusal, the article commands of the call's
// transaction, the output line, the deletion of a row with the rows that
// refer to it). Main thread only.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/CommandeArticle.h"
#include "datacore/NetBaseTrans.h"
#include "datacore/XiClientServeurType.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionResultat.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "link/ServicesBase.h"
#include "platform/Conversions.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/TypesServices.h"
#include "tools/ServeurPrincipalSimule/ServicesSimules.h"

class TCommandeModification;
class TServiceTableSimule;

struct TServicesServeurSimule::TEtat {
  std::function<void(const std::string&)> Sortie;
  std::function<void(const Chaine&, const std::vector<uint8_t>&)> Diffuser;
  bool Refus = false;
  // The base the table services work on, when not the one built in memory
  // at start (ServirBase): the base the server serves.
  TBaseXiVlm* Base = nullptr;
  TNetBase* NetBase = nullptr;
  // Every table service alive, to offer them again over the served base.
  std::vector<TServiceTableSimule*> Services;
  // While one of the program's own services runs (ServicesLocauxSimules.h),
  // every change of the base is noted as it happens: a table service it
  // calls notes none of its own.
  int32_t ChangementsSuivis = 0;

  void Ecrire(const std::string& ALigne) const {
    if (Sortie) Sortie(ALigne);
  }
  // The commands of a committed call to every client, as one
  // TNotificationsReseau (the line "NOTIFICATION MA:..."); on return
  // ACommandes is empty, the commands owned by the notification sent.
  void EnvoyerCommandes(std::vector<TCommandeModification*>& ACommandes) const;
};

// A change command (taken) of ANetBase's current transaction; committed at
// once when no transaction is open.
inline void NoterCommandeSimulee(TNetBase* ANetBase, TCommandeModification* ACommande) {
  auto* base = dynamic_cast<INetBaseTrans*>(ANetBase);
  if (base == nullptr) {
    delete ACommande;
    throw Exception(u"Base sans transactions : " + ANetBase->ClassName());
  }
  if (const IPtr<ITransactionNetBase> transaction = base->GetTransactionCourante()) {
    transaction->AjouterCommandes({ACommande});
  } else {
    std::vector<TCommandeModification*> commandes{ACommande};
    base->CommitCommandes(commandes, false, false);
  }
}

// What the table services share: the refusal, the article commands of
// the call's transaction, the output line.
class TServiceTableSimule : public TServiceTarvik {
 public:
  TServiceTableSimule(TListeProxiesServicesInvocables* AListe, TBaseXiVlm* ABase, TNetBase* ANetBase,
                      std::shared_ptr<TServicesServeurSimule::TEtat> AEtat, const char* AInterface)
      : TServiceTarvik(AListe, ABase, ANetBase), FEtat(std::move(AEtat)), FInterface(AInterface) {
    FEtat->Services.push_back(this);
  }
  ~TServiceTableSimule() override {
    std::vector<TServiceTableSimule*>& services = FEtat->Services;
    services.erase(std::remove(services.begin(), services.end(), this), services.end());
  }

 protected:
  // The base the services work on, and whose tables translate the rows of
  // their calls: the served one once ServirBase chose it.
  TBaseXiVlm* Base() const {
    return FEtat->Base != nullptr ? FEtat->Base : static_cast<TBaseXiVlm*>(TServiceTarvik::Base());
  }
  TBaseXiTrv& BaseTrv() const { return *Base(); }
  TNetBase* NetBase() const { return FEtat->NetBase != nullptr ? FEtat->NetBase : TServiceTarvik::NetBase(); }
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
    NoterCommande(new TCommandeModificationArticle(netXi, AGenre, new TArticleNetXiSerialise(netXi, ANumero)));
  }
  // A change command of the call's transaction (taken), sent at once when
  // the call runs outside any.
  void NoterCommande(TCommandeModification* ACommande) const {
    if (FEtat->ChangementsSuivis > 0) {
      delete ACommande;
      return;
    }
    NoterCommandeSimulee(NetBase(), ACommande);
  }
  // The modification of the article ANumero of ATable by AChangement, noted
  // after it.
  template <class TRecord>
  void ModifierLigne(TXiClientServeur<TRecord>& ATable, uint32_t ANumero,
                     const std::function<void(TRecord&)>& AChangement) const {
    VerifierArticleModifiable(&ATable, ANumero);
    TRecord record;
    ATable.LireArticle(ANumero, record);
    AChangement(record);
    if (!ATable.Modifier(ANumero, record)) LeverResultatArticleParDefaut(&ATable);
    Noter(&ATable, ANumero, GMA_Modification);
  }

  // The deletion of the article ANumero of ATable as the main server makes
  // it: the articles that refer to it first lose the reference where it may
  // be null and go with it otherwise; each change is noted before it is
  // made, so that a client applies them in the same order.
  void SupprimerLigne(TXiClientServeur_& ATable, uint32_t ANumero) const {
    VerifierArticleSupprimable(&ATable, ANumero);
    DetacherReferencants(ATable, ANumero);
    Noter(&ATable, ANumero, GMA_Suppression);
    if (!ATable.Supprimer(ANumero)) LeverResultatArticleParDefaut(&ATable);
  }
  void DetacherReferencants(TXiClientServeur_& ATable, uint32_t ANumero) const {
    struct TCible {
      TXiClientServeur_* Table;
      uint32_t Numero;
    } cible{&ATable, ANumero};
    // The reference to the article becomes null; any other keeps its value
    // (an ident for a field of idents).
    const TFonctionTraductionReference effacer = [](uint32_t AValeur, TXiClientServeur_* ADestination, bool AParIdent,
                                                    void* AData) -> uint32_t {
      const auto* c = static_cast<const TCible*>(AData);
      if (ADestination == c->Table && AValeur == c->Numero) return 0;
      return AParIdent ? ADestination->GetIdentDeNumero(AValeur) : AValeur;
    };
    const std::vector<TImplReferencement*> entrants = ATable.ReferencementsEntrants();
    for (TImplReferencement* reference : entrants) {
      TXiClientServeur_& table = *reference->Owner();
      TypeListeCardinal referencants;
      reference->ListeNumerosReferencant(&ATable, ANumero, referencants, true);
      for (int32_t i = 0; i < referencants.Count(); ++i) {
        const uint32_t numero = referencants.Element(i);
        // Gone already with an earlier one.
        if (!table.ArticleExiste(numero)) continue;
        if (!reference->NullAutorise()) {
          SupprimerLigne(table, numero);
          continue;
        }
        VerifierArticleModifiable(&table, numero);
        void* record = table.AllouerBufferTmp(true);
        try {
          table.CopierArticle(numero, record);
          reference->Traduire(record, effacer, &cible);
          if (!table.Modifier(numero, record)) LeverResultatArticleParDefaut(&table);
        } catch (...) {
          table.LibererBufferTmp(record, true);
          throw;
        }
        table.LibererBufferTmp(record, true);
        Noter(&table, numero, GMA_Modification);
      }
    }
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
