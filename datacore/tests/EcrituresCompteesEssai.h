#pragma once
// A table's writes counted for a test: while the object lives, the table's
// modification delegate is one that counts every creation, change and
// deletion, then hands it on to the delegate the table had (or makes it on
// the table itself when it had none), so that the code under test runs as
// before; the table's own delegate is given back at the end. For the tests
// of code that must only read a table. Main thread only.
#include <cstdint>

#include "datacore/ExceptionsXi.h"
#include "datacore/XiClientServeur.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Texte.h"

class TEcrituresCompteesEssai {
 public:
  explicit TEcrituresCompteesEssai(TXiClientServeur_* ATable) : FTable(ATable), FDelegue(new TDelegue(ATable)) {
    FTable->GetGestionnaireModifications(FDelegue->Precedent);
    FTable->SetGestionnaireModifications(FDelegue.get());
  }
  ~TEcrituresCompteesEssai() { FTable->SetGestionnaireModifications(FDelegue->Precedent.get()); }
  TEcrituresCompteesEssai(const TEcrituresCompteesEssai&) = delete;
  TEcrituresCompteesEssai& operator=(const TEcrituresCompteesEssai&) = delete;

  int Ecritures() const { return FDelegue->Ecritures; }

 private:
  class TDelegue : public TObjetInterfacable, public IPersistanceXi {
   public:
    explicit TDelegue(TXiClientServeur_* ATable) : TObjetInterfacable(true), FTable(ATable) {}
    uint32_t CreerArticle(void* AArticle) override {
      ++Ecritures;
      if (Precedent) return Precedent->CreerArticle(AArticle);
      const uint32_t numero = FTable->TXiCourant::Creer(AArticle);
      if (numero == 0) throw EExceptionCreationImpossible(FTable);
      return numero;
    }
    void ModifierArticle(uint32_t ANumero, void* AArticle) override {
      ++Ecritures;
      if (Precedent)
        Precedent->ModifierArticle(ANumero, AArticle);
      else if (!FTable->TXiCourant::Modifier(ANumero, AArticle))
        throw EExceptionModificationImpossible();
    }
    void SupprimerArticle(uint32_t ANumero) override {
      ++Ecritures;
      if (Precedent)
        Precedent->SupprimerArticle(ANumero);
      else if (!FTable->TXiCourant::Supprimer(ANumero))
        throw EExceptionArticleInexistant(FTable, ANumero);
    }
    void GetNom(Chaine& ANom) override { ANom = FTable->ClassName(); }

    int Ecritures = 0;
    IPtr<IPersistanceXi> Precedent;

   protected:
    bool ChercherInterface(const TGUID& AIID, void** AObj) override {
      return ChercherInterfaces<TDelegue, IPersistanceXi>(this, AIID, AObj) ||
             TObjetInterfacable::ChercherInterface(AIID, AObj);
    }

   private:
    TXiClientServeur_* FTable;
  };

  TXiClientServeur_* FTable;
  IPtr<TDelegue> FDelegue;
};
