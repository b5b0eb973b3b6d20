#include "storage/communication/NetTableCP_LettreType.h"

#include "datacore/BaseXi.h"
#include "storage/common/TraductionReferences.h"
#include "tables/communication/TableCP_Entete.h"
#include "tables/communication/TableCP_FichierExterne.h"

MK_DEFINIR_CLASSE(TNetLettreTypeCP, TNetXiCommunProduits, nullptr)

TNetLettreTypeCP::TNetLettreTypeCP(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom,
                                   TXiClientServeur_* ATable, TBaseXi* ABaseXi)
    : TNetXiCommunProduitsType(ANetBase, ANumerosVersion, ANom, ATable, ABaseXi),
      FFichiersExternes(ABaseXi != nullptr
                            ? static_cast<TXiFichierExterne*>(ABaseXi->GetTableHeritee(TXiFichierExterne::StaticClass()))
                            : nullptr),
      FEntetes(ABaseXi != nullptr
                   ? static_cast<TXiEnteteCP*>(ABaseXi->GetTableHeritee(TXiEnteteCP::StaticClass()))
                   : nullptr) {}

void TNetLettreTypeCP::ConvertirDepuisNet(const TypeNetLettreTypeCP& ANet, TypeLettreTypeCP& AArticle,
                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle._OrigineCreation = ANet._OrigineCreation;
  AArticle.Libelle = ANet.Libelle;
  AArticle._Categorie = ANet._Categorie;
  AArticle.IdentLettreTypeSuivante = ANet.IdentLettreTypeSuivante;
  AArticle.DelaiLettreTypeSuivante = ANet.DelaiLettreTypeSuivante;
  AArticle.NumeroFichierExterne =
      IdentVersNumero(FFichiersExternes, ANet.IdentFichierExterne, true, 0, false, AErreur, GetXi());
  AArticle.DateCreation = ANet.DateCreation;
  AArticle._GenreDestinataire = ANet._GenreDestinataire;
  AArticle._GenreCible = ANet._GenreCible;
  AArticle.ProposeeParDefaut = ANet.ProposeeParDefaut;
  AArticle.ProduitsUtilisateurs = ANet.ProduitsUtilisateurs;
  AArticle._OptionsVisibilite = ANet._OptionsVisibilite;
  AArticle.FichierPresent = ANet.FichierPresent;
  AArticle.EstExtrait = true;
  AArticle.NumeroEntete = IdentVersNumero(FEntetes, ANet.IdentEntete, false, 0, false, AErreur, GetXi());
}

void TNetLettreTypeCP::ConvertirVersNet(const TypeLettreTypeCP& AArticle, TypeNetLettreTypeCP& ANet,
                                        IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet = TypeNetLettreTypeCP{};
  ANet.Ident = AArticle.Ident;
  ANet._OrigineCreation = AArticle._OrigineCreation;
  ANet.Libelle = AArticle.Libelle;
  ANet._Categorie = AArticle._Categorie;
  ANet.IdentLettreTypeSuivante = AArticle.IdentLettreTypeSuivante;
  ANet.DelaiLettreTypeSuivante = AArticle.DelaiLettreTypeSuivante;
  ANet.IdentFichierExterne =
      NumeroVersIdent(FFichiersExternes, AArticle.NumeroFichierExterne, true, 0, false, AErreur, GetXi());
  ANet.DateCreation = AArticle.DateCreation;
  ANet._GenreDestinataire = AArticle._GenreDestinataire;
  ANet._GenreCible = AArticle._GenreCible;
  ANet.ProposeeParDefaut = AArticle.ProposeeParDefaut;
  ANet.ProduitsUtilisateurs = AArticle.ProduitsUtilisateurs;
  ANet._OptionsVisibilite = AArticle._OptionsVisibilite;
  ANet.FichierPresent = AArticle.FichierPresent;
  ANet.IdentEntete = NumeroVersIdent(FEntetes, AArticle.NumeroEntete, false, 0, false, AErreur, GetXi());
}
