#include "services/communication/ImplServiceTrv_MailType.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "tables/communication/TableTrv_MailType.h"

MK_DEFINIR_CLASSE(TServiceMailType, TServiceMailTypeCP, nullptr)

namespace {

// The products whose users may use a template made here: the integrated
// school base product alone. Its ordinal (1) lies below the products that
// exchange messages, so the set's byte is written as it is stored: bit 1,
// the value 2.
TypeProduitsMessage ProduitsBaseScolaire() {
  static_assert(PMK_TARVIK == 1 && TypeProduitsMessage::kTaille == 1 && TypeProduitsMessage::kPremierOctet == 0);
  TypeProduitsMessage produits;
  produits.FOctets[0] = static_cast<uint8_t>(1u << PMK_TARVIK);
  return produits;
}

void Remplir(TypeMailTypeCP& AMailType, TypeOrigineCreationMailType AOrigineCreation,
             TypeCategorieModeleMail ACategorie, const Chaine& ALibelle, const Chaine& AObjet, const Chaine& ATexte,
             TypeOptionsVisibiliteMessage AOptionsVisibilite) {
  AMailType._OrigineCreation = TableTrv_MailType::OrigineCreationMailTypeEnEntier(AOrigineCreation);
  AMailType._Categorie = TableTrv_MailType::CategorieModeleMailEnEntier(ACategorie);
  AMailType.Libelle = ALibelle;
  AMailType.Objet = AObjet;
  AMailType.Texte = ATexte;
  AMailType.ProduitsUtilisateurs = ProduitsBaseScolaire();
  AMailType._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
}

}  // namespace

void TServiceMailType::EnregistrerProxies() { EnregistrerAuto(DescriptionServiceMailType, cMasqueClientsTrvEtVlm); }

bool TServiceMailType::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceMailType, IServiceMailType>(this, AIID, AObj) ||
         TServiceMailTypeCP::ChercherInterface(AIID, AObj);
}

IPtr<IResultat> TServiceMailType::Creer(TypeOrigineCreationMailType AOrigineCreation,
                                        TypeCategorieModeleMail ACategorie, const Chaine& ALibelle,
                                        const Chaine& AObjet, const Chaine& ATexte,
                                        TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) {
  TypeMailTypeCP mailType;
  Table().InitialiserArticle(mailType);
  Remplir(mailType, AOrigineCreation, ACategorie, ALibelle, AObjet, ATexte, AOptionsVisibilite);
  Table().VerifierReferences(&mailType);
  ANumeroCree = Creation(Table(), mailType);
  return nullptr;
}

IPtr<IResultat> TServiceMailType::Modifier(uint32_t ANumeroMailType, TypeOrigineCreationMailType AOrigineCreation,
                                           TypeCategorieModeleMail ACategorie, const Chaine& ALibelle,
                                           const Chaine& AObjet, const Chaine& ATexte,
                                           TypeOptionsVisibiliteMessage AOptionsVisibilite) {
  Modification(Table(), ANumeroMailType, [&](TypeMailTypeCP& AMailType) {
    Remplir(AMailType, AOrigineCreation, ACategorie, ALibelle, AObjet, ATexte, AOptionsVisibilite);
  });
  return nullptr;
}
