#include "services/communication/ImplServiceTrv_InternetCategorie.h"

#include <memory>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/FluxSerialisable.h"
#include "platform/Conversions.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/ServiceTrv_InternetInfosDiverses.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/communication/TableTrv_InternetCategorie.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"

MK_DEFINIR_CLASSE(TServiceInternetCategorie, TServiceLocal, nullptr)

TServiceInternetCategorie::TServiceInternetCategorie(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                     TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceInternetCategorie::EnregistrerProxies() {
  // A list filled with the main server's proxies keeps its category
  // service: categories change there. Pictures are read here all the same.
  EnregistrerSiAbsent(DescriptionServiceInternetCategorie, cMasqueClientsTrvEtVlm);
  EnregistrerAuto(DescriptionServiceInternetCategorieServeur, cMasqueClientsVlm);
}

bool TServiceInternetCategorie::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceInternetCategorie, IServiceInternetCategorieServeur, IServiceInternetCategorie>(
             this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

TXiInternetCategorie& TServiceInternetCategorie::Xi() const { return *BaseTrv().XiInternetCategorie(); }

IPtr<IResultat> TServiceInternetCategorie::LireImage(uint32_t ANumeroInternetCategorie, TFluxSerialisable*& AStream) {
  AStream = nullptr;
  TypeInternetCategorie categorie;
  Xi().LireArticle(ANumeroInternetCategorie, categorie);
  std::unique_ptr<TFluxSerialisable> flux;
  BaseTrv().XiFichierExterne()->GetStreamFichier(categorie.NumeroFichierExterne, flux);
  AStream = flux.release();
  return nullptr;
}

void TServiceInternetCategorie::CreerSurModele(TypeInternetCategorie& AInternetCategorie, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AInternetCategorie);
}

void TServiceInternetCategorie::Creer(const Chaine& ANom, bool AAvecReponse, bool APubliee, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeInternetCategorie& ACategorie) {
    ACategorie.Nom = ANom;
    ACategorie.AvecReponse = AAvecReponse;
    ACategorie.Publiee = APubliee;
  });
}

void TServiceInternetCategorie::CreerImage(uint32_t ANumeroInternetCategorie, TFluxSerialisable* AStreamImage) {
  TypeInternetCategorie categorie;
  Xi().LireArticle(ANumeroInternetCategorie, categorie);
  DansTransaction([&] {
    uint32_t fichier = 0;
    Service<IServiceFichierExterne>()->CreerFichier(UIntToStr(categorie.Ident) + u".jpg", cGenreFichierImage,
                                                    AStreamImage, fichier);
    categorie.NumeroFichierExterne = fichier;
    Ecriture(Xi(), ANumeroInternetCategorie, categorie);
  });
}

void TServiceInternetCategorie::ModifierImage(uint32_t ANumeroInternetCategorie, TFluxSerialisable* AStreamImage) {
  TypeInternetCategorie categorie;
  Xi().LireArticle(ANumeroInternetCategorie, categorie);
  DansTransaction([&] {
    Service<IServiceFichierExterne>()->ModifierFichier(categorie.NumeroFichierExterne, AStreamImage, false);
    // Written back as it is, so that the category counts as changed and
    // its pages show the new picture.
    Ecriture(Xi(), ANumeroInternetCategorie, categorie);
  });
}

void TServiceInternetCategorie::LireToutesImages(TFluxSerialisable*) {}

void TServiceInternetCategorie::DetacherImage(uint32_t ANumeroInternetCategorie, TypeInternetCategorie& ACategorie) {
  ACategorie.NumeroFichierExterne = 0;
  Ecriture(Xi(), ANumeroInternetCategorie, ACategorie);
}

void TServiceInternetCategorie::SupprimerImage(uint32_t ANumeroInternetCategorie, bool ASuppressionFichierExterne) {
  TypeInternetCategorie categorie;
  if (!Xi().CopierArticle(ANumeroInternetCategorie, &categorie) || categorie.NumeroFichierExterne == 0) return;
  DansTransaction([&] {
    const uint32_t fichier = categorie.NumeroFichierExterne;
    DetacherImage(ANumeroInternetCategorie, categorie);
    if (!Liste()->ProxyRecense(IServiceFichierExterne::IID)) return;
    if (ASuppressionFichierExterne)
      Service<IServiceFichierExterne>()->SupprimerFichier(fichier, true);
    else
      Service<IServiceFichierExterne>()->SupprimerArticle(fichier);
  });
}

void TServiceInternetCategorie::Supprimer(uint32_t ANumeroInternetCategorie) {
  TypeInternetCategorie categorie;
  Xi().LireArticle(ANumeroInternetCategorie, categorie);
  DansTransaction([&] {
    const TypeListeCardinal infos =
        BaseTrv().XiInternetInfosDiverses()->NumerosInfosDeCategorie(ANumeroInternetCategorie);
    if (infos.Count() != 0) {
      const IPtr<IServiceInternetInfosDiverses> service = Service<IServiceInternetInfosDiverses>();
      for (const uint32_t info : infos.VersTableau()) service->Supprimer(info);
    }
    if (categorie.NumeroFichierExterne != 0) {
      const uint32_t fichier = categorie.NumeroFichierExterne;
      // Still named by the category, the file's row could not go.
      DetacherImage(ANumeroInternetCategorie, categorie);
      Service<IServiceFichierExterne>()->SupprimerFichier(fichier, true);
    }
    Suppression(Xi(), ANumeroInternetCategorie, Controle::Aucun);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_InternetCategorie_Operations.inc"
