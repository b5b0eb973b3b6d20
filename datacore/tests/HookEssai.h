#pragma once
// A hook that records what its table tells it and refuses on request.
#include <string>

#include "datacore/HookXi.h"
#include "datacore/Xi.h"

class THookEssai : public THookXi {
 public:
  explicit THookEssai(TXi* AXi, std::string ANom = "h") : THookXi(AXi), FNom(std::move(ANom)) { AXi->AjouterHook(this); }

  bool AvantCreation(uint32_t ANumero, const void*) override {
    Noter("AvC", ANumero);
    return !FRefuserCreation;
  }
  void ApresCreation(uint32_t ANumero) override { Noter("ApC", ANumero); }
  bool AvantModification(uint32_t ANumero, const void*, const void*) override {
    Noter("AvM", ANumero);
    return !FRefuserModification;
  }
  void ApresModification(uint32_t ANumero) override { Noter("ApM", ANumero); }
  bool AvantSuppression(uint32_t ANumero, const void*) override {
    Noter("AvS", ANumero);
    return !FRefuserSuppression;
  }
  void ApresSuppression(uint32_t ANumero) override { Noter("ApS", ANumero); }
  void Vidage() override { FJournal += FNom + ":V "; }
  THookXi* DebutTransaction() override {
    FJournal += FNom + ":DT ";
    return new THookSauvegarde(FXi, FEtat);
  }
  void RollbackTransaction(THookXi* ABackup) override {
    FJournal += FNom + ":RT ";
    FEtat = static_cast<THookSauvegarde*>(ABackup)->FEtat;
  }
  void CommitTransaction(THookXi*) override { FJournal += FNom + ":CT "; }

  // A state of the hook that follows transactions through its backups.
  int FEtat = 0;
  bool FRefuserCreation = false;
  bool FRefuserModification = false;
  bool FRefuserSuppression = false;
  std::string FJournal;

 private:
  class THookSauvegarde : public THookXi {
   public:
    THookSauvegarde(TXi* AXi, int AEtat) : THookXi(AXi), FEtat(AEtat) {}
    THookXi* DebutTransaction() override { return nullptr; }
    void RollbackTransaction(THookXi*) override {}
    void CommitTransaction(THookXi*) override {}
    int FEtat;
  };

  void Noter(const char* AQuoi, uint32_t ANumero) { FJournal += FNom + ":" + AQuoi + std::to_string(ANumero) + " "; }

  std::string FNom;
};
