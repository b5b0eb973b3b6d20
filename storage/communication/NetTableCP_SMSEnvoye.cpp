#include "storage/communication/NetTableCP_SMSEnvoye.h"

#include "datacore/BaseXi.h"
#include "storage/common/TraductionReferences.h"
#include "tables/communication/TableCP_SMSType.h"

MK_DEFINIR_CLASSE(TNetSMSEnvoyeCP, TNetXiCommunProduits, nullptr)

TNetSMSEnvoyeCP::TNetSMSEnvoyeCP(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom,
                                 TXiClientServeur_* ATable, TBaseXi* ABaseXi)
    : TNetXiCommunProduitsType(ANetBase, ANumerosVersion, ANom, ATable, ABaseXi),
      FSMSTypes(ABaseXi != nullptr
                    ? static_cast<TXiSMSTypeCP*>(ABaseXi->GetTableHeritee(TXiSMSTypeCP::StaticClass()))
                    : nullptr) {}

void TNetSMSEnvoyeCP::ConvertirDepuisNet(const TypeNetSMSEnvoyeCP& ANet, TypeSMSEnvoyeCP& AArticle,
                                         IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TraduireIndividusVersArticle(ANet, AArticle, AErreur);
  AArticle.Ident = ANet.Ident;
  AArticle.JVSMID = ANet.JVSMID;
  AArticle.DateEnvoi = ANet.DateEnvoi;
  AArticle._GenreCible = ANet._GenreCible;
  AArticle.NomCible = ANet.NomCible;
  AArticle.NomClasseCible = ANet.NomClasseCible;
  AArticle._GenreDestinataire = ANet._GenreDestinataire;
  AArticle.NomDestinataire = ANet.NomDestinataire;
  AArticle.TelDestinataire = ANet.TelDestinataire;
  AArticle.LibelleSMSType = ANet.LibelleSMSType;
  AArticle.NumeroSMSType = IdentVersNumero(FSMSTypes, ANet.IdentSMSType, false, 0, false, AErreur, GetXi());
  AArticle.Texte = ANet.Texte;
  AArticle.CodeStatut = ANet.CodeStatut;
  AArticle.Erreur = ANet.Erreur;
  AArticle.Cout = ANet.Cout;
  AArticle.ProduitEnvoyeur = ANet.ProduitEnvoyeur;
  AArticle.EstExtrait = ANet.EstExtrait;
}

void TNetSMSEnvoyeCP::ConvertirVersNet(const TypeSMSEnvoyeCP& AArticle, TypeNetSMSEnvoyeCP& ANet,
                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet = TypeNetSMSEnvoyeCP{};
  TraduireIndividusVersNet(AArticle, ANet, AErreur);
  ANet.Ident = AArticle.Ident;
  ANet.JVSMID = AArticle.JVSMID;
  ANet.DateEnvoi = AArticle.DateEnvoi;
  ANet._GenreCible = AArticle._GenreCible;
  ANet.NomCible = AArticle.NomCible;
  ANet.NomClasseCible = AArticle.NomClasseCible;
  ANet._GenreDestinataire = AArticle._GenreDestinataire;
  ANet.NomDestinataire = AArticle.NomDestinataire;
  ANet.TelDestinataire = AArticle.TelDestinataire;
  ANet.LibelleSMSType = AArticle.LibelleSMSType;
  ANet.IdentSMSType = NumeroVersIdent(FSMSTypes, AArticle.NumeroSMSType, false, 0, false, AErreur, GetXi());
  ANet.Texte = AArticle.Texte;
  ANet.CodeStatut = AArticle.CodeStatut;
  ANet.Erreur = AArticle.Erreur;
  ANet.Cout = AArticle.Cout;
  ANet.ProduitEnvoyeur = AArticle.ProduitEnvoyeur;
  ANet.EstExtrait = AArticle.EstExtrait;
}
