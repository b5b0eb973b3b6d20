#include "verification/VerificationsTrv_PartiesDeClasse.h"

#include "base/BaseXiTrv.h"
#include "foundation/ArrayOfNumero.h"
#include "foundation/Erreur.h"
#include "platform/Conversions.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "services/interfaces/ServiceTrv_PartieDeClasse.h"
#include "services/interfaces/ServiceTrv_RelationPartiesDeClasse.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/structure/TableTrv_Partition.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"
#include "verification/AppelsServicesVerification.h"
#include "verification/DeclarationsVerification.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerification.h"
#include "verification/RessourcesVerificationsMetier.h"
#include "verification/VerificateurTable.h"

MK_DEFINIR_CLASSE(TVerificateurClasseParDefautDePartieDeClasse, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurClasseDePartitionDePartieDeClasse, TVerificationArticleTrvCorrectionModification,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurGenerationAutomatiqueDePartieDeClasse, TVerificationArticleTrvCorrectionModification,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurLiensSiEleveCommunDePartieDeClasse, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurLiensPartiesDeClasseGAEV, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurClasseDesPartiesDeRelationPartiesDeClasse, TVerificationArticleTrvCorrectionSuppression,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurReciproqueDeRelationPartiesDeClasse, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TCorrecteurValeurGenerationDePartieDeClasse, TCorrecteurArticle, nullptr)

namespace {

Chaine TexteEtNumeroPartie(const TResourceString& ATexte, uint32_t ANumero) {
  return LoadResString(ATexte) + IntToStr(static_cast<int64_t>(ANumero));
}

void AjouterLignePartie(Chaine& ATexte, const Chaine& ALigne) {
  if (!ATexte.empty()) ATexte += u"\r\n";
  ATexte += ALigne;
}

Chaine NomDePartie(TBaseXiTrv* ABase, uint32_t ANumero) {
  TypePartieDeClasse partie;
  return ABase->XiPartieDeClasse()->TryLireArticle(ANumero, partie) ? partie.Nom : Chaine();
}

// The services of the verified base's list; a refusal (or a missing
// service) is an answer, never the end of the verification.
bool LierLesParties(TBaseXi* ABaseXi, uint32_t APartie, uint32_t AAutre, bool ACreationManuelle) {
  return AppelReussi([&] {
    IPtr<IServiceRelationPartiesDeClasse> service;
    ServiceTrv_RelationPartiesDeClasse::ServiceRelationPartiesDeClasse(ABaseXi->Services(), service);
    service->LierLesParties(APartie, AAutre, true, ACreationManuelle);
  });
}

bool SupprimerLien(TBaseXi* ABaseXi, uint32_t ALien) {
  return AppelReussi([&] {
    IPtr<IServiceRelationPartiesDeClasse> service;
    ServiceTrv_RelationPartiesDeClasse::ServiceRelationPartiesDeClasse(ABaseXi->Services(), service);
    service->Supprimer(ALien);
  });
}

// The deletion of a part through its service, with every row that names
// it; the account is the pair of the table.
void SupprimerPartie(TBaseXiTrv* ABase, uint32_t APartie, IPtr<IErreur>& AErreur) {
  const bool supprimee = AppelReussi([&] {
    IPtr<IServicePartieDeClasse> service;
    ServiceTrv_PartieDeClasse::ServicePartieDeClasse(ABase->Services(), service);
    service->Supprimer(APartie, true);
  });
  AErreur = ErreurVerification(
      Format(LoadResString(supprimee ? rsVerifSuppressionPartie : rsVerifSuppressionPartieImpossible), {APartie}));
}

// The CreationManuelle of the link (APartie, AAutre), False when it cannot
// be read.
bool CreationManuelleDuLien(TBaseXiTrv* ABase, uint32_t APartie, uint32_t AAutre) {
  TXiRelationPartiesDeClasse* liens = ABase->XiRelationPartiesDeClasse();
  TypeRelationPartiesDeClasse lien;
  const uint32_t numero = liens->NumeroRelation(APartie, AAutre);
  return numero != 0 && liens->TryLireArticle(numero, lien) && lien.CreationManuelle;
}

// Whether the link (APartie, AAutre) exists and, when it can be read, is
// obligatory: ALu tells whether it was read.
bool LienObligatoire(TBaseXiTrv* ABase, uint32_t APartie, uint32_t AAutre, bool& AExiste, bool& ALu) {
  TXiRelationPartiesDeClasse* liens = ABase->XiRelationPartiesDeClasse();
  const uint32_t numero = liens->NumeroRelation(APartie, AAutre);
  AExiste = numero != 0;
  TypeRelationPartiesDeClasse lien;
  ALu = AExiste && liens->TryLireArticle(numero, lien);
  return ALu && lien.Obligatoire;
}

// The built-in empty class: the table's number of it, or its origin when
// the table has not been told the number (a base read back).
bool EstClasseVide(TBaseXiTrv* ABase, uint32_t AClasse) {
  if (AClasse == 0) return false;
  if (AClasse == ABase->XiClasse()->GetNumeroClasseVide()) return true;
  TypeClasse classe;
  return ABase->XiClasse()->TryLireArticle(AClasse, classe) && classe.OrigineCreation == OCCL_Vide;
}

// The parts' two-step link corrections on any pass but the first: the
// article's checks stop and the part goes; True says the correction is over.
bool SupprimerSiPassageSuivantPartiesDeClasse(TBaseXiTrv* ABase, uint32_t APartie, IOptionsVerification* AOptions,
                                              IPtr<IErreur>& AErreur) {
  if (PremiereCorrectionArticle(AOptions)) return false;
  AOptions->SetArret(true);
  SupprimerPartie(ABase, APartie, AErreur);
  return true;
}

// Their first correction done: the account names the part, which is tested
// again.
void CompteEtRetesterPartiesDeClasse(TBaseXiTrv* ABase, const TResourceString& ATexte, uint32_t APartie,
                                     IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) {
  AErreur = ErreurVerification(LoadResString(ATexte) + NomDePartie(ABase, APartie));
  RetesterArticle(AOptions);
}

}  // namespace

void TVerificateurClasseParDefautDePartieDeClasse::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                          IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypePartieDeClasse partie;
  if (!base->XiPartieDeClasse()->TryLireArticle(ANumeroArticle, partie)) return;
  if (EstClasseVide(base, partie.NumeroClasse) && !partie.Nom.empty())
    AErreur = ErreurVerification(TexteEtNumeroPartie(rsVerifClasseVideDePartie, ANumeroArticle));
}

void TVerificateurClasseDePartitionDePartieDeClasse::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                            IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypePartieDeClasse partie;
  if (!base->XiPartieDeClasse()->TryLireArticle(ANumeroArticle, partie) || partie.NumeroPartition == 0) return;
  if (base->XiPartition()->GetNumeroClasse(partie.NumeroPartition) != partie.NumeroClasse)
    AErreur = ErreurVerification(TexteEtNumeroPartie(rsVerifPartitionDePartie, ANumeroArticle));
}

void TVerificateurClasseDePartitionDePartieDeClasse::CorrigerArticle(void* ARecord) {
  auto* partie = static_cast<TypePartieDeClasse*>(ARecord);
  partie->NumeroClasse = GetBaseXiTrv()->XiPartition()->GetNumeroClasse(partie->NumeroPartition);
}

void TVerificateurGenerationAutomatiqueDePartieDeClasse::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypePartieDeClasse partie;
  if (!base->XiPartieDeClasse()->TryLireArticle(ANumeroArticle, partie)) return;
  bool valide = false;
  switch (partie.GenerationAutomatique) {
    case GAPAucun:
    case GAPAutre: valide = partie.ValeurGeneration == 0; break;
    case GAPMatiere: valide = base->XiMatiere()->ArticleExiste(partie.ValeurGeneration); break;
    case GAPDedoublement:
    case GAPUnTiersDeuxTiers:
    case GAPFillesGarcons: valide = partie.ValeurGeneration == 1 || partie.ValeurGeneration == 2; break;
    default: valide = false;
  }
  if (!valide) AErreur = ErreurVerification(TexteEtNumeroPartie(rsVerifGenerationDePartie, ANumeroArticle));
}

void TVerificateurGenerationAutomatiqueDePartieDeClasse::CorrigerArticle(void* ARecord) {
  auto* partie = static_cast<TypePartieDeClasse*>(ARecord);
  partie->GenerationAutomatique = GAPAucun;
  partie->ValeurGeneration = 0;
}

namespace {

// The pupils of a class part over the school year, from the part
// memberships the base holds: the product's pupil queries answer none for
// a class part, which would leave the check blind on every base.
TypeEnsembleCardinal ElevesDePartieSurAnnee(TBaseXiTrv* ABase, uint32_t APartie) {
  TParametresAnnee* annee = ABase->ParametresAnnee();
  return ABase->XiRelationRessourceEleve()->GetElevesDeRessourceSurPeriode(
      APartie, TypeGenreRessource::PartieDivision, annee->GetPremiereDate(), annee->GetDerniereDate());
}

}  // namespace

void TVerificateurLiensSiEleveCommunDePartieDeClasse::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                             IPtr<IErreur>& AErreur) {
  AErreur.reset();
  FPartiesMalLiees.Vider();
  TBaseXiTrv* base = GetBaseXiTrv();
  if (!base->ParametresConfiguration()->GetGestionParEleves()) return;
  TXiPartieDeClasse* parties = base->XiPartieDeClasse();
  TypePartieDeClasse partie;
  if (!parties->TryLireArticle(ANumeroArticle, partie)) return;
  const TypeEnsembleCardinal eleves = ElevesDePartieSurAnnee(base, ANumeroArticle);
  if (eleves.Count() == 0) return;
  const bool gaev = parties->EstPartieGAEV(ANumeroArticle);
  const TypeListeCardinal autres = parties->GetAutresPartiesDeLaClasse(ANumeroArticle);
  for (int32_t i = 0; i < autres.Count(); ++i) {
    const uint32_t autre = autres.Element(i);
    if (gaev && parties->GetNumeroPartition(autre) == partie.NumeroPartition) continue;
    const TypeEnsembleCardinal elevesAutre = ElevesDePartieSurAnnee(base, autre);
    for (int32_t j = 0; j < elevesAutre.Count() && !FPartiesMalLiees.Contient(autre); ++j) {
      if (!eleves.Contient(elevesAutre.Element(j))) continue;
      bool existe = false, lu = false;
      const bool obligatoire = LienObligatoire(base, ANumeroArticle, autre, existe, lu);
      if (!existe || (lu && !obligatoire)) FPartiesMalLiees.Ajouter(autre);
    }
  }
  if (FPartiesMalLiees.Count() == 0) return;
  if (TableauPartiesConcernees != nullptr) TableauPartiesConcernees->Ajouter(ANumeroArticle);
  Chaine texte;
  for (int32_t i = 0; i < FPartiesMalLiees.Count(); ++i)
    AjouterLignePartie(texte, Format(LoadResString(rsVerifPartiesSansLienObligatoire),
                                     {partie.Nom, NomDePartie(base, FPartiesMalLiees.Element(i))}));
  AErreur = ErreurVerification(texte);
}

void TVerificateurLiensSiEleveCommunDePartieDeClasse::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                               IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  if (SupprimerSiPassageSuivantPartiesDeClasse(base, ANumeroArticle, AOptions, AErreur)) return;
  for (int32_t i = 0; i < FPartiesMalLiees.Count(); ++i) {
    const uint32_t autre = FPartiesMalLiees.Element(i);
    // A refusal shows in the next test.
    LierLesParties(FBaseXi, ANumeroArticle, autre, CreationManuelleDuLien(base, ANumeroArticle, autre));
  }
  CompteEtRetesterPartiesDeClasse(base, rsVerifCorrectionLiensDePartie, ANumeroArticle, AOptions, AErreur);
}

void TVerificateurLiensPartiesDeClasseGAEV::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                   IPtr<IErreur>& AErreur) {
  AErreur.reset();
  FPartiesManqueLien.Vider();
  FPartiesLienPasObliogatoire.Vider();
  FPartiesAvecLiensEnTrop.Vider();
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiPartieDeClasse* parties = base->XiPartieDeClasse();
  TypePartieDeClasse partie;
  if (!parties->TryLireArticle(ANumeroArticle, partie) || !parties->EstPartieGAEV(ANumeroArticle)) return;
  const TypeListeCardinal autres = parties->GetAutresPartiesDeLaClasse(ANumeroArticle);
  for (int32_t i = 0; i < autres.Count(); ++i) {
    const uint32_t autre = autres.Element(i);
    bool existe = false, lu = false;
    const bool obligatoire = LienObligatoire(base, ANumeroArticle, autre, existe, lu);
    if (parties->GetNumeroPartition(autre) == partie.NumeroPartition) {
      if (existe) FPartiesAvecLiensEnTrop.Ajouter(autre);
    } else if (!existe) {
      FPartiesManqueLien.Ajouter(autre);
    } else if (lu && !obligatoire) {
      FPartiesLienPasObliogatoire.Ajouter(autre);
    }
  }
  Chaine texte;
  const auto lignes = [&](const TypeEnsembleCardinal& AEnsemble, const TResourceString& AModele) {
    for (int32_t i = 0; i < AEnsemble.Count(); ++i)
      AjouterLignePartie(texte, Format(LoadResString(AModele), {partie.Nom, NomDePartie(base, AEnsemble.Element(i))}));
  };
  lignes(FPartiesAvecLiensEnTrop, rsVerifPartiesGAEVLieesMemePartition);
  lignes(FPartiesManqueLien, rsVerifPartieGAEVNonLiee);
  lignes(FPartiesLienPasObliogatoire, rsVerifPartieGAEVLienNonObligatoire);
  if (!texte.empty()) AErreur = ErreurVerification(texte);
}

void TVerificateurLiensPartiesDeClasseGAEV::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                     IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  if (SupprimerSiPassageSuivantPartiesDeClasse(base, ANumeroArticle, AOptions, AErreur)) return;
  for (int32_t i = 0; i < FPartiesManqueLien.Count(); ++i)
    LierLesParties(FBaseXi, ANumeroArticle, FPartiesManqueLien.Element(i), false);
  for (int32_t i = 0; i < FPartiesLienPasObliogatoire.Count(); ++i) {
    const uint32_t autre = FPartiesLienPasObliogatoire.Element(i);
    LierLesParties(FBaseXi, ANumeroArticle, autre, CreationManuelleDuLien(base, ANumeroArticle, autre));
  }
  // Only the link going out of this part: the other way is the other
  // part's own check.
  for (int32_t i = 0; i < FPartiesAvecLiensEnTrop.Count(); ++i) {
    const uint32_t lien =
        base->XiRelationPartiesDeClasse()->NumeroRelation(ANumeroArticle, FPartiesAvecLiensEnTrop.Element(i));
    if (lien != 0) SupprimerLien(FBaseXi, lien);
  }
  CompteEtRetesterPartiesDeClasse(base, rsVerifCorrectionLiensDePartieGAEV, ANumeroArticle, AOptions, AErreur);
}

void TVerificateurClasseDesPartiesDeRelationPartiesDeClasse::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                    IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeRelationPartiesDeClasse lien;
  if (!base->XiRelationPartiesDeClasse()->TryLireArticle(ANumeroArticle, lien)) return;
  TXiPartieDeClasse* parties = base->XiPartieDeClasse();
  if (parties->GetNumeroClasse(lien.NumeroPartie1) != parties->GetNumeroClasse(lien.NumeroPartie2))
    AErreur = ErreurVerification(TexteEtNumeroPartie(rsVerifClassesDesPartiesDeLien, ANumeroArticle));
}

void TVerificateurReciproqueDeRelationPartiesDeClasse::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                              IPtr<IErreur>& AErreur) {
  AErreur.reset();
  FNumeroReciproque = 0;
  FObligatoireDiffere = false;
  FCreationManuelleDiffere = false;
  TXiRelationPartiesDeClasse* liens = GetBaseXiTrv()->XiRelationPartiesDeClasse();
  TypeRelationPartiesDeClasse lien;
  if (!liens->TryLireArticle(ANumeroArticle, lien)) return;
  FNumeroReciproque = liens->NumeroRelation(lien.NumeroPartie2, lien.NumeroPartie1);
  TypeRelationPartiesDeClasse reciproque;
  if (FNumeroReciproque != 0 && liens->TryLireArticle(FNumeroReciproque, reciproque)) {
    FObligatoireDiffere = reciproque.Obligatoire != lien.Obligatoire;
    FCreationManuelleDiffere = reciproque.CreationManuelle != lien.CreationManuelle;
  }
  if (FNumeroReciproque == 0 || FObligatoireDiffere || FCreationManuelleDiffere)
    AErreur = ErreurVerification(TexteEtNumeroPartie(rsVerifReciprociteDeLien, ANumeroArticle));
}

void TVerificateurReciproqueDeRelationPartiesDeClasse::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                                IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (!PremiereCorrectionArticle(AOptions)) {
    AOptions->SetArret(true);
    const bool supprime = SupprimerLien(FBaseXi, ANumeroArticle);
    AErreur = ErreurVerification(
        Format(LoadResString(supprime ? rsVerifSuppressionLienDeParties : rsVerifSuppressionLienDePartiesImpossible),
               {ANumeroArticle}));
    return;
  }
  TypeRelationPartiesDeClasse lien;
  if (GetBaseXiTrv()->XiRelationPartiesDeClasse()->TryLireArticle(ANumeroArticle, lien)) {
    // Refusals show in the next test.
    AppelReussi([&] {
      IPtr<IServiceRelationPartiesDeClasse> service;
      ServiceTrv_RelationPartiesDeClasse::ServiceRelationPartiesDeClasse(FBaseXi->Services(), service);
      if (FNumeroReciproque != 0) {
        if (FObligatoireDiffere) service->ModifierObligatoire(FNumeroReciproque, lien.Obligatoire);
        if (FCreationManuelleDiffere) service->ModifierCreationManuelle(FNumeroReciproque, lien.CreationManuelle);
      } else {
        TypeRelationPartiesDeClasse copie = lien;
        copie.NumeroPartie1 = lien.NumeroPartie2;
        copie.NumeroPartie2 = lien.NumeroPartie1;
        uint32_t cree = 0;
        service->CreerSurModele(copie, cree);
      }
    });
  }
  AErreur = ErreurVerification(TexteEtNumeroPartie(rsVerifCorrectionReciprociteDeLien, ANumeroArticle));
  RetesterArticle(AOptions);
}

void TCorrecteurValeurGenerationDePartieDeClasse::Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  bool fait = false;
  try {
    auto* parties = TranstyperObjet<TXiPartieDeClasse_Base>(FXiObj);
    TypePartieDeClasse partie;
    parties->LireArticle(ANumeroArticle, partie);
    partie.ValeurGeneration = 0;
    partie.GenerationAutomatique = GAPAucun;
    parties->Modifier(ANumeroArticle, &partie);
    fait = true;
  } catch (const Exception&) {
    // The account says the value is still wrong; the part is as it was.
  }
  GenerationErreurStandard(LoadResString(fait ? rsVerifModificationEffectuee : rsVerifModificationImpossibleSeul),
                           ANumeroArticle, AErreur);
}

void TVerificateurPartieDeClasse::VerifierLiensSiEleveCommunEntreParties(TBaseXiTrv* ABaseXi,
                                                                         IPtr<IErreur>& AErreurMere,
                                                                         TArrayOfNumero* APartiesConcernees) {
  auto* verification = new TVerificateurLiensSiEleveCommunDePartieDeClasse();
  verification->TableauPartiesConcernees = APartiesConcernees;
  TVerificateurTable::CorrigerUnitaire(ABaseXi, ABaseXi->XiPartieDeClasse(), u"TVerificateurPartieDeClasse", nullptr,
                                       AErreurMere, {verification});
}

void EnregistrerVerificationsPartiesDeClasse() {
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurClasseParDefautDePartieDeClasse>(
      u"TVerificateurClasseParDefautDePartieDeClasse");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurClasseDePartitionDePartieDeClasse>(
      u"TVerificateurClasseDePartitionDePartieDeClasse");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurGenerationAutomatiqueDePartieDeClasse>(
      u"TVerificateurGenerationAutomatiqueDePartieDeClasse");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurLiensSiEleveCommunDePartieDeClasse>(
      u"TVerificateurLiensSiEleveCommunDePartieDeClasse");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurLiensPartiesDeClasseGAEV>(
      u"TVerificateurLiensPartiesDeClasseGAEV");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurClasseDesPartiesDeRelationPartiesDeClasse>(
      u"TVerificateurClasseDesPartiesDeRelationPartiesDeClasse");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurReciproqueDeRelationPartiesDeClasse>(
      u"TVerificateurReciproqueDeRelationPartiesDeClasse");
  TRegistreVerification::DeclarerCorrecteur(u"TCorrecteurValeurGenerationDePartieDeClasse", [](const Chaine& AChamp) {
    return IPtr<ICorrecteurArticle>(new TCorrecteurValeurGenerationDePartieDeClasse(AChamp));
  });
}
