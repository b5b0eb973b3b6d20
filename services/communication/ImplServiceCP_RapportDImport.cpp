#include "services/communication/ImplServiceCP_RapportDImport.h"

#include "base/BaseXiTrv.h"
#include "datacore/I_BaseTrans.h"
#include "foundation/FluxSerialisable.h"
#include "link/ResultatsServices.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "tables/communication/TableCP_FichierExterne.h"

MK_DEFINIR_CLASSE(TServiceRapportDImport, TServiceCP, nullptr)

TServiceRapportDImport::TServiceRapportDImport(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase*)
    : TServiceCP(AListe, ABase) {}

void TServiceRapportDImport::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceRapportDImport, cMasqueTousClients);
}

bool TServiceRapportDImport::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceRapportDImport, IServiceRapportDImport>(this, AIID, AObj) ||
         TServiceCP::ChercherInterface(AIID, AObj);
}

TXiRapportDImport& TServiceRapportDImport::Table() const { return *BaseTrv().XiRapportDImport(); }

void TServiceRapportDImport::AvantSupprimer(uint32_t) {}

IPtr<IResultat> TServiceRapportDImport::Creer(const Chaine& ALibelle, TDateTime ADate, uint32_t ACreateur,
                                              TFluxSerialisable* AStreamFichier,
                                              TypeProduitsMessage AProduitsUtilisateurs, uint32_t& ANumeroCree) {
  if (ALibelle.empty() || AStreamFichier == nullptr)
    IPtr<IResultat>(static_cast<IResultat*>(new TResultatBaseContexteIncorrect()))->Lever();
  DansTransaction([&] {
    uint32_t fichier = 0;
    Service<IServiceFichierExterne>()->CreerFichier(TXiRapportDImport::NomFichierXML(ALibelle), cGenreFichierRapport,
                                                    AStreamFichier, fichier);
    TypeRapportDImport rapport;
    Table().InitialiserArticle(rapport);
    rapport.Libelle = ALibelle;
    rapport.Date = ADate;
    rapport.Createur = ACreateur;
    rapport.ProduitsUtilisateurs = AProduitsUtilisateurs;
    rapport.NumeroFichierExterne = fichier;
    Table().VerifierReferences(&rapport);
    ANumeroCree = Creation(Table(), rapport);
  });
  return nullptr;
}

IPtr<IResultat> TServiceRapportDImport::Modifier(uint32_t ANumeroRapportDImport, TDateTime ADate, uint32_t ACreateur,
                                                 TFluxSerialisable* AStreamFichier) {
  TypeRapportDImport rapport{};
  const bool existe = ANumeroRapportDImport != 0 && Table().TryLireArticle(ANumeroRapportDImport, rapport);
  const auto modifier = [&] {
    Service<IServiceFichierExterne>()->ModifierFichier(rapport.NumeroFichierExterne, AStreamFichier, false);
    rapport.Date = ADate;
    rapport.Createur = ACreateur;
    Ecriture(Table(), ANumeroRapportDImport, rapport);
  };
  // A number that designates no report reaches the external-file service
  // with file number 0, which refuses it before anything changes.
  if (existe)
    DansTransaction(modifier);
  else
    modifier();
  return nullptr;
}

IPtr<IResultat> TServiceRapportDImport::Supprimer(uint32_t ANumeroRapportDImport) {
  DansTransaction([&] {
    VerifierArticleSupprimable(&Table(), ANumeroRapportDImport);
    AvantSupprimer(ANumeroRapportDImport);
    TypeRapportDImport rapport;
    Table().LireArticle(ANumeroRapportDImport, rapport);
    TServiceLocal::Suppression(Table(), ANumeroRapportDImport, Controle::Aucun);
    if (rapport.NumeroFichierExterne != 0 && BaseTrv().XiFichierExterne()->ArticleExiste(rapport.NumeroFichierExterne))
      Service<IServiceFichierExterne>()->SupprimerFichier(rapport.NumeroFichierExterne, true);
  });
  return nullptr;
}

void TServiceRapportDImport::RecupererStreamFichier(uint32_t ANumeroRapportDImport, TFluxSerialisable*& AStream) {
  AStream = nullptr;
  TypeRapportDImport rapport;
  Table().LireArticle(ANumeroRapportDImport, rapport);
  Service<IServiceFichierExterne>()->GetStreamFichier(rapport.NumeroFichierExterne, AStream);
}
