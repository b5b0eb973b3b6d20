#include "tables/users/NetBaseUtilisateurs.h"

#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/NetXiBaseUtilisateurs.h"

using namespace Type_ProduitMorvaneKelsa;

// ------------------------------------------------------------ TNetFichierParametresUtilisateurs

MK_DEFINIR_CLASSE(TNetFichierParametresUtilisateurs, TNetFichierParametres, nullptr)

TNetFichierParametresUtilisateurs::TNetFichierParametresUtilisateurs(TNetBase* ANetBase,
                                                                     TCustomFormatterClass AClasseFormatter)
    : TNetFichierParametres(ANetBase, AClasseFormatter, u".profils") {}

// ------------------------------------------------------------ TNetBaseUtilisateurs

MK_DEFINIR_CLASSE(TNetBaseUtilisateurs, TNetBaseMonoFichier, nullptr)

TNetBaseUtilisateurs::TNetBaseUtilisateurs(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                                           TNetFichierParametresClass AClasseFichierParametres,
                                           TMulticastEventsManager* AEvenementsProgramme,
                                           IInterface* AInstanciateurBase, TCustomFormatterClass AClasseFormatter,
                                           uint32_t AOperationsInitiales, TBaseXi* ABaseXi)
    : TNetBaseMonoFichier(ANumeroBase, AClasseSession, AClasseFichierParametres, AEvenementsProgramme,
                          AInstanciateurBase, AClasseFormatter, AOperationsInitiales, ABaseXi),
      FBaseUtilisateurs(dynamic_cast<TBaseXiUtilisateurs*>(ABaseXi)) {}

void TNetBaseUtilisateurs::SetBaseXi(TBaseXi* ABaseXi) {
  TNetBaseMonoFichier::SetBaseXi(ABaseXi);
  FBaseUtilisateurs = dynamic_cast<TBaseXiUtilisateurs*>(ABaseXi);
}

void TNetBaseUtilisateurs::Recenser() {
  TNetBaseMonoFichier::Recenser();
  TInstanciateurLiveEdu::Instancier(this);
  TInstanciateurProfilServeur::Instancier(this);
  TInstanciateurUtilisateur::Instancier(this);
  TInstanciateurGroupeUtilisateurs::Instancier(this);
  TInstanciateurAffectationUtilisateur::Instancier(this);
  TBaseXi* base = GetBaseXi();
  if (base == nullptr) return;
  const std::pair<TClass, IGestionnaireArticlesInitiaux*> gestionnaires[] = {
      {TXiProfilServeur::StaticClass(), FGestionnaireProfils.get()},
      {TXiUtilisateur::StaticClass(), FGestionnaireUtilisateurs.get()},
      {TXiGroupeUtilisateurs::StaticClass(), FGestionnaireGroupes.get()},
      {TXiAffectationUtilisateur::StaticClass(), FGestionnaireAffectations.get()}};
  for (const auto& [classe, gestionnaire] : gestionnaires)
    if (gestionnaire != nullptr) base->DeclarerGestionnaireArticlesInitiaux(classe, gestionnaire);
}

void TNetBaseUtilisateurs::ReprendreReglages(TNetBase* AAutreBase) {
  TNetBaseMonoFichier::ReprendreReglages(AAutreBase);
  FVersionDeclaree = AAutreBase->GetVersionProgramme();
}

int32_t TNetBaseUtilisateurs::VerifierVersionFichier(int32_t ACodeEntete, IPtr<IResultat>& AErreur,
                                                     const TypeVersion& AVersionFichier) {
  const int32_t reponse = TNetBaseMonoFichier::VerifierVersionFichier(ACodeEntete, AErreur, AVersionFichier);
  return reponse != 0 ? reponse : 1;
}

void TNetBaseUtilisateurs::MemoriserBase() {}

TNetBase* TNetBaseUtilisateurs::CreerInstance(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                                              TNetFichierParametresClass AClasseFichierParametres,
                                              TMulticastEventsManager* AEvenementsProgramme,
                                              IInterface* AInstanciateurBase, TCustomFormatterClass AClasseFormatter,
                                              uint32_t AOperationsInitiales, TBaseXi* ABaseXi) {
  return new TNetBaseUtilisateurs(ANumeroBase, AClasseSession, AClasseFichierParametres, AEvenementsProgramme,
                                  AInstanciateurBase, AClasseFormatter, AOperationsInitiales, ABaseXi);
}

TypeVersion TNetBaseUtilisateurs::GetVersionProgramme() { return FVersionDeclaree; }

void TNetBaseUtilisateurs::DeclarerVersion(const Chaine& ANomApplication, uint8_t ADernierNumero) {
  FVersionDeclaree = CreerVersion({3, 0, 1, ADernierNumero}, ANomApplication);
}

void TNetBaseUtilisateurs::EcrireEtatProfils(IFormatter* AFormatter) {
  if (auto* profils = dynamic_cast<TNetProfilServeur*>(GetNetXiParNom(u"ProfilServeur")))
    profils->EcrireControle(AFormatter);
}

void TNetBaseUtilisateurs::LireEtatProfils(IFormatter* AFormatter) {
  if (auto* profils = dynamic_cast<TNetProfilServeur*>(GetNetXiParNom(u"ProfilServeur")))
    profils->LireControle(AFormatter);
}

void TNetBaseUtilisateurs::SetGestionnairesArticlesInitiaux(IGestionnaireArticlesInitiaux* AProfils,
                                                            IGestionnaireArticlesInitiaux* AUtilisateurs,
                                                            IGestionnaireArticlesInitiaux* AGroupes,
                                                            IGestionnaireArticlesInitiaux* AAffectations) {
  FGestionnaireProfils = AProfils;
  FGestionnaireUtilisateurs = AUtilisateurs;
  FGestionnaireGroupes = AGroupes;
  FGestionnaireAffectations = AAffectations;
}
