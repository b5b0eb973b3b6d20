#include "services/communication/ImplServiceTrv_DocJointEtablissement.h"

#include <algorithm>
#include <memory>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/FluxSerialisable.h"
#include "link/ResultatsServices.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetRelationEvenementDocJointEtablissement.h"

MK_DEFINIR_CLASSE(TServiceDocJointEtablissement, TServiceLocal, nullptr)

namespace {

const TResourceString rsDocJointEtablissementTropGrand{
    "services.DocJointEtablissementTropGrand",
    u"Le document ne peut pas être enregistré : les documents de l'établissement font %d Ko au plus."};

}  // namespace

TServiceDocJointEtablissement::TServiceDocJointEtablissement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                             TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceDocJointEtablissement::EnregistrerProxies() {
  // A list filled with the main server's proxies keeps its document service:
  // documents change there.
  EnregistrerSiAbsent(DescriptionServiceDocJointEtablissement, cMasqueClientsTrvEtVlm);
  EnregistrerAuto(DescriptionServiceDocJointEtablissementServeur, cMasqueClientsVlm);
}

bool TServiceDocJointEtablissement::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceDocJointEtablissement, IServiceDocJointEtablissementServeur,
                            IServiceDocJointEtablissement>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

TXiDocJointEtablissement& TServiceDocJointEtablissement::Xi() const { return *BaseTrv().XiDocJointEtablissement(); }

Chaine TServiceDocJointEtablissement::NomFichier(const Chaine& ALibellePublie) const {
  return Xi().GetRepertoire() + ALibellePublie;
}

void TServiceDocJointEtablissement::VerifierTaille(TFluxSerialisable* AStream) const {
  const int32_t limite = BaseTrv().ParametresConfiguration()->GetTailleMaxDocJointEtablissement();
  const int64_t taille = AStream != nullptr ? AStream->GetSize() : 0;
  if (taille > static_cast<int64_t>(std::max(limite, 0)) * 1024)
    throw EArgumentInvalide(Format(LoadResString(rsDocJointEtablissementTropGrand), {limite}));
}

IPtr<IResultat> TServiceDocJointEtablissement::RecupererSurLeClient(uint32_t ANumeroDocJointEtablissement,
                                                                    TFluxSerialisable*& AStream) {
  AStream = nullptr;
  Verifier(&Xi(), ANumeroDocJointEtablissement, Controle::Modifiable);
  TypeDocJointEtablissement document;
  Xi().LireArticle(ANumeroDocJointEtablissement, document);
  std::unique_ptr<TFluxSerialisable> flux;
  BaseTrv().XiFichierExterne()->GetStreamFichier(document.LienExterne.NumeroFichierExterne, flux);
  AStream = flux.release();
  return nullptr;
}

void TServiceDocJointEtablissement::Creer(const TypeLienExterne& ALienExterne, uint32_t& ANumeroCree) {
  DansTransaction([&] {
    ANumeroCree =
        CreationInitialisee(Xi(), [&](TypeDocJointEtablissement& ADocument) { ADocument.LienExterne = ALienExterne; });
  });
}

void TServiceDocJointEtablissement::CreerPieceJointe(const Chaine& AAdressePhysique, const Chaine& ALibellePublie,
                                                     TFluxSerialisable* AStream, uint32_t& ANumeroCree) {
  VerifierTaille(AStream);
  DansTransaction([&] {
    TypeLienExterne lien;
    lien.NatureDocument = DJ_Fichier;
    lien.LibellePublie = ALibellePublie;
    lien.AdressePhysique = AAdressePhysique.empty() ? ALibellePublie : AAdressePhysique;
    lien.NumeroFichierExterne = 0;
    // The label asked of the table before the file is written: a rollback
    // takes back the file's row, not a file written on disk, which a label
    // refused afterwards would leave behind with no row.
    TypeDocJointEtablissement essai;
    Xi().InitialiserArticle(essai);
    essai.LienExterne = lien;
    if (!Xi().HooksRefusantCreation(&essai).empty()) throw EExceptionCreationImpossible(&Xi());
    Service<IServiceFichierExterne>()->CreerFichier(NomFichier(ALibellePublie), cGenreFichierDocJointEtablissement,
                                                    AStream, lien.NumeroFichierExterne);
    Creer(lien, ANumeroCree);
  });
}

void TServiceDocJointEtablissement::Modifier(uint32_t ANumeroDocJointEtablissement, const Chaine& AAdressePhysique,
                                             TFluxSerialisable* AStream) {
  Verifier(&Xi(), ANumeroDocJointEtablissement, Controle::Modifiable);
  VerifierTaille(AStream);
  TypeDocJointEtablissement document;
  Xi().LireArticle(ANumeroDocJointEtablissement, document);
  DansTransaction([&] {
    const uint32_t fichier = document.LienExterne.NumeroFichierExterne;
    Service<IServiceFichierExterne>()->ModifierFichier(fichier, AStream, false);
    document.LienExterne.AdressePhysique =
        AAdressePhysique.empty() ? BaseTrv().XiFichierExterne()->GetNomFichier(fichier) : AAdressePhysique;
    Ecriture(Xi(), ANumeroDocJointEtablissement, document);
  });
}

void TServiceDocJointEtablissement::ModifierLibellePublie(uint32_t ANumeroDocJointEtablissement,
                                                          const Chaine& ALibellePublie) {
  // One transaction, so that a label the external files refuse does not
  // leave the row renamed over an unrenamed file.
  DansTransaction([&] {
    Verifier(&Xi(), ANumeroDocJointEtablissement, Controle::Modifiable);
    TypeDocJointEtablissement document;
    Xi().LireArticle(ANumeroDocJointEtablissement, document);
    document.LienExterne.LibellePublie = ALibellePublie;
    Ecriture(Xi(), ANumeroDocJointEtablissement, document);
    if (document.LienExterne.NatureDocument == DJ_Fichier)
      Service<IServiceFichierExterne>()->ModifierNomFichier(document.LienExterne.NumeroFichierExterne,
                                                            NomFichier(ALibellePublie));
  });
}

void TServiceDocJointEtablissement::Supprimer(uint32_t ANumeroDocJointEtablissement) {
  Verifier(&Xi(), ANumeroDocJointEtablissement, Controle::Supprimable);
  DansTransaction([&] {
    TypeDocJointEtablissement document;
    Xi().LireArticle(ANumeroDocJointEtablissement, document);
    // The links' results are dropped: under OOT_AnnulerSiErreur a failing
    // link raises, and with it the whole deletion is undone.
    Service<IServiceInternetRelationActualiteDocJointEtablissement>()->SupprimerTableau(
        BaseTrv()
            .XiInternetRelationActualiteDocJointEtablissement()
            ->NumerosRelationsDeDocJoint(ANumeroDocJointEtablissement)
            .VersTableau(),
        OOT_AnnulerSiErreur);
    Service<IServiceInternetRelationEvenementDocJointEtablissement>()->SupprimerTableau(
        BaseTrv()
            .XiInternetRelationEvenementDocJointEtablissement()
            ->NumerosRelationsDeDocJoint(ANumeroDocJointEtablissement)
            .VersTableau(),
        OOT_AnnulerSiErreur);
    Suppression(Xi(), ANumeroDocJointEtablissement, Controle::Aucun);
    // A file document recorded without its file has none to delete: asking
    // for file 0 would refuse the deletion for good.
    if (document.LienExterne.NatureDocument == DJ_Fichier && document.LienExterne.NumeroFichierExterne != 0)
      Service<IServiceFichierExterne>()->SupprimerFichier(document.LienExterne.NumeroFichierExterne, true);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_DocJointEtablissement_Operations.inc"
