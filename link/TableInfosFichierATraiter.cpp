#include "link/TableInfosFichierATraiter.h"

#include "foundation/CompteurModificationsBases.h"
#include "link/RessourcesLien.h"
#include "platform/Format.h"
#include "shell/I_JournalEvenements.h"
#include "tables/communication/TableCP_FichierExterne.h"

MK_DEFINIR_CLASSE(TTableInfosFichierATraiter, TXiCourant, nullptr)

TTableInfosFichierATraiter::TTableInfosFichierATraiter() {
  FIndexNumero = DeclarerIndex(true, {u"FNumeroFichierExterne"});
  FIndexEtat = DeclarerIndex(false, {u"FEtat"});
  FIndexEtatPrioriteDate = DeclarerIndex(false, {u"FEtat", u"!FPriorite", u"FDate"});
}

Chaine TTableInfosFichierATraiter::NomEtat(TypeEtatFichierExterne AEtat) {
  return TypeEtatFichierExterne_NomsValeurs[AEtat];
}

Chaine TTableInfosFichierATraiter::CheminJournal(uint32_t ANumero) {
  return FTableFichiersExternes != nullptr ? FTableFichiersExternes->GetCheminComplet(ANumero) : Chaine();
}

void TTableInfosFichierATraiter::Journaliser(const Chaine& ATitre, const Chaine& ATexte) {
  if (FJournal == nullptr) return;
  FJournal->AjouterEvenement(u"TacheDeFond", LoadResString(rsLienNiveauAvertissement), ATitre, ATexte, 1);
}

void TTableInfosFichierATraiter::Ajouter(uint32_t ANumero, TypeEtatFichierExterne AEtat) {
  const CompteurModificationsBases::THorsDesBases horsDesBases;
  TypeInfosFichierATraiter infos{};
  infos.FNumeroFichierExterne = ANumero;
  infos.FEtat = AEtat;
  infos.FDate = Now();
  CreerArticle(infos);
}

bool TTableInfosFichierATraiter::Chercher(uint32_t ANumero, uint32_t& AArticle, TypeInfosFichierATraiter& AInfos) {
  TypeInfosFichierATraiter cle{};
  cle.FNumeroFichierExterne = ANumero;
  AArticle = FIndexNumero->NumeroPremierEgal(cle, 0);
  if (AArticle == 0) return false;
  LireArticle(AArticle, AInfos);
  return true;
}

void TTableInfosFichierATraiter::AjouterOuChanger(uint32_t ANumero, TypeEtatFichierExterne AEtat) {
  const CompteurModificationsBases::THorsDesBases horsDesBases;
  uint32_t article = 0;
  TypeInfosFichierATraiter infos{};
  if (!Chercher(ANumero, article, infos)) {
    Ajouter(ANumero, AEtat);
    return;
  }
  infos.FEtat = AEtat;
  infos.FDate = Now();
  ModifierArticle(article, infos);
}

void TTableInfosFichierATraiter::ChangerEtat(uint32_t ANumero, TypeEtatFichierExterne AEtat) {
  const CompteurModificationsBases::THorsDesBases horsDesBases;
  uint32_t article = 0;
  TypeInfosFichierATraiter infos{};
  if (!Chercher(ANumero, article, infos) || infos.FEtat == AEtat) return;
  infos.FEtat = AEtat;
  infos.FNombreErreur = 0;
  infos.FDate = Now();
  ModifierArticle(article, infos);
}

void TTableInfosFichierATraiter::ChangerPriorite(uint32_t ANumero, uint32_t APriorite) {
  const CompteurModificationsBases::THorsDesBases horsDesBases;
  uint32_t article = 0;
  TypeInfosFichierATraiter infos{};
  if (!Chercher(ANumero, article, infos)) return;
  Journaliser(LoadResString(rsLienChangementPriorite),
              Format(u"%s - %s - %d", {CheminJournal(ANumero), NomEtat(infos.FEtat), APriorite}));
  infos.FPriorite = APriorite;
  ModifierArticle(article, infos);
}

void TTableInfosFichierATraiter::SignalerErreur(uint32_t ANumero, bool AFatal) {
  const CompteurModificationsBases::THorsDesBases horsDesBases;
  uint32_t article = 0;
  TypeInfosFichierATraiter infos{};
  if (!Chercher(ANumero, article, infos)) return;
  if (AFatal) {
    Journaliser(LoadResString(rsLienSuppressionSurErreurFatale),
                Format(u"%s - %s", {CheminJournal(ANumero), NomEtat(infos.FEtat)}));
    TXiCourant::Supprimer(article);
    return;
  }
  const uint32_t limite =
      infos.FEtat == EFX_AAnalyser ? cNombreErreursMaxAAnalyser : cNombreErreursMaxATransferer;
  const uint32_t nombre = infos.FNombreErreur + 1;
  if (nombre > limite) {
    Journaliser(LoadResString(rsLienSuppressionSurErreursMultiples),
                Format(u"%s - %s", {CheminJournal(ANumero), NomEtat(infos.FEtat)}));
    TXiCourant::Supprimer(article);
    return;
  }
  Journaliser(LoadResString(rsLienMiseEnErreur),
              Format(u"%s - %s - %d", {CheminJournal(ANumero), NomEtat(infos.FEtat), nombre}));
  infos.FNombreErreur = nombre;
  infos.FDate = Now();
  ModifierArticle(article, infos);
}

void TTableInfosFichierATraiter::SupprimerFichier(uint32_t ANumero) {
  const CompteurModificationsBases::THorsDesBases horsDesBases;
  uint32_t article = 0;
  TypeInfosFichierATraiter infos{};
  if (Chercher(ANumero, article, infos)) TXiCourant::Supprimer(article);
}

void TTableInfosFichierATraiter::SupprimerArticle(uint32_t AArticle) {
  const CompteurModificationsBases::THorsDesBases horsDesBases;
  if (ArticleExiste(AArticle)) TXiCourant::Supprimer(AArticle);
}

bool TTableInfosFichierATraiter::ProchainATransferer(uint32_t& ANumero) {
  ANumero = 0;
  TypeInfosFichierATraiter cle{};
  cle.FEtat = EFX_ATransferer;
  cle.FPriorite = UINT32_MAX;
  TParcoursIndex parcours;
  FIndexEtatPrioriteDate->InitParcoursIndexDepuisCle(parcours, cle, 1);
  TypeInfosFichierATraiter infos{};
  if (!FIndexEtatPrioriteDate->ParcoursSuivantEtLire(parcours, infos) || infos.FEtat != EFX_ATransferer)
    return false;
  ANumero = infos.FNumeroFichierExterne;
  return true;
}

void TTableInfosFichierATraiter::NumerosDansEtat(TypeEtatFichierExterne AEtat, uint32_t AMaximum,
                                                 TypeListeCardinal& AListe) {
  AListe.Vider();
  TypeInfosFichierATraiter cle{};
  cle.FEtat = AEtat;
  TParcoursIndex parcours;
  FIndexEtat->InitParcoursIndexDepuisCle(parcours, cle, 1);
  TypeInfosFichierATraiter infos{};
  while (FIndexEtat->ParcoursSuivantEtLire(parcours, infos) && infos.FEtat == AEtat) {
    AListe.Ajouter(infos.FNumeroFichierExterne);
    if (AMaximum > 0 && static_cast<uint32_t>(AListe.Count()) >= AMaximum) break;
  }
}

uint32_t TTableInfosFichierATraiter::NumeroDeArticle(uint32_t AArticle) {
  TypeInfosFichierATraiter infos{};
  LireArticle(AArticle, infos);
  return infos.FNumeroFichierExterne;
}
