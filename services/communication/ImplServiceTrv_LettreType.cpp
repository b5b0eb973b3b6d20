#include "services/communication/ImplServiceTrv_LettreType.h"

#include <functional>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ResultatsServices.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "services/framework/Archetypes.h"
#include "services/framework/JournalServices.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "services/interfaces/ServiceTrv_AbsenceInternat.h"
#include "services/interfaces/ServiceTrv_AbsenceRepas.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_MotifAbsenceEleve.h"
#include "services/interfaces/ServiceTrv_MotifRetard.h"
#include "services/interfaces/ServiceTrv_NaturePunition.h"
#include "services/interfaces/ServiceTrv_NatureSanction.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_Retard.h"
#include "services/interfaces/ServiceTrv_Sanction.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/interfaces/ServiceTrv_SuiviStage.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "tables/common/MethodesSetOf.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/school-life/TableTrv_MotifRetard.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_NatureSanction.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/school-life/TableTrv_Sanction.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"
#include "tables/internships/TableTrv_SuiviStage.h"

MK_DEFINIR_CLASSE(TServiceLettreType, TServiceLettreTypeCP, nullptr)

namespace {

const TResourceString rsLettreTypeDetachementEchoue{
    "services.LettreTypeDetachementEchoue",
    u"Suppression de la lettre type \"%s\" : l'article %d (%s) n'a pas pu être détaché de la lettre type"};

// The rows of ATable whose field AChamp holds ANumero, in number order.
template <class T>
std::vector<uint32_t> NumerosDe(TXiClientServeur<T>& ATable, uint32_t T::*AChamp, uint32_t ANumero) {
  std::vector<uint32_t> numeros;
  for (const uint32_t numero : NumerosArticles(ATable))
    if (static_cast<const T*>(ATable.RecordDeNumero(numero))->*AChamp == ANumero) numeros.push_back(numero);
  return numeros;
}

// The messages of a result's sub-results, one a line; its own message when
// it has none.
Chaine Messages(IResultat& AResultat) {
  Chaine texte;
  for (const IPtr<IResultat>& sous : AResultat.GetResultats()) {
    if (!texte.empty()) texte += u"\n";
    texte += sous->GetMessage();
  }
  return texte.empty() ? AResultat.GetMessage() : texte;
}

}  // namespace

TServiceLettreType::TServiceLettreType(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase)
    : TServiceLettreTypeCP(AListe, ABase, ANetBase) {}

void TServiceLettreType::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceLettreType, cMasqueClientsTrvEtVlm);
  EnregistrerAuto(DescriptionServiceLettreTypeServeur, cMasqueClientsTrvEtVlm);
}

bool TServiceLettreType::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceLettreType, IServiceLettreType>(this, AIID, AObj) ||
         TServiceLettreTypeCP::ChercherInterface(AIID, AObj);
}

void TServiceLettreType::AvantSupprimer(uint32_t ANumeroLettreType) {
  TServiceLettreTypeCP::AvantSupprimer(ANumeroLettreType);
  TBaseXiTrv& base = BaseTrv();
  TypeLettreTypeCP lettre;
  Table().LireArticle(ANumeroLettreType, lettre);
  constexpr uint32_t aucune = 0;
  // Each row that keeps the template despite its service goes to the
  // journal; the others are detached whatever happened to it.
  const auto detacher = [&](const char16_t* AAppel, const std::vector<uint32_t>& ANumeros,
                            const std::function<IPtr<IResultat>(TOpenArray<uint32_t>)>& AModifier) {
    const IPtr<IResultat> resultat = AModifier(ANumeros);
    if (!resultat || !resultat->EstErreur()) return;
    const IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(resultat.get());
    const Chaine detail = Messages(*resultat);
    if (!tableau) {
      JournaliserAvertissement(
          Format(LoadResString(rsLettreTypeDetachementEchoue), {lettre.Libelle, int64_t(0), AAppel}), detail);
      return;
    }
    for (const uint32_t numero : tableau->NumerosEnErreur())
      JournaliserAvertissement(
          Format(LoadResString(rsLettreTypeDetachementEchoue), {lettre.Libelle, static_cast<int64_t>(numero), AAppel}),
          detail);
  };
  detacher(u"IServiceLettreEnvoyee.ModifierLettreTypeTableau",
           NumerosDe(*base.XiLettreEnvoyee(), &TypeLettreEnvoyeeCP::NumeroLettreType, ANumeroLettreType),
           [&](TOpenArray<uint32_t> A) {
             return Service<IServiceLettreEnvoyee>()->ModifierLettreTypeTableau(A, aucune, OOT_ContinuerSiErreur);
           });
  detacher(u"IServiceAbsenceEleve.ModifierLettreTypeTableau",
           NumerosDe(*base.XiAbsenceEleve(), &TypeAbsenceEleve::NumeroLettreType, ANumeroLettreType),
           [&](TOpenArray<uint32_t> A) {
             return Service<IServiceAbsenceEleve>()->ModifierLettreTypeTableau(A, aucune, OOT_ContinuerSiErreur);
           });
  detacher(u"IServiceAbsenceEleve.ModifierLettreTypeEntrepriseTableau",
           NumerosDe(*base.XiAbsenceEleve(), &TypeAbsenceEleve::NumeroLettreTypeEntreprise, ANumeroLettreType),
           [&](TOpenArray<uint32_t> A) {
             return Service<IServiceAbsenceEleve>()->ModifierLettreTypeEntrepriseTableau(A, aucune,
                                                                                         OOT_ContinuerSiErreur);
           });
  detacher(u"IServiceAbsenceInternat.ModifierLettreTypeTableau",
           NumerosDe(*base.XiAbsenceInternat(), &TypeAbsenceInternat::NumeroLettreType, ANumeroLettreType),
           [&](TOpenArray<uint32_t> A) {
             return Service<IServiceAbsenceInternat>()->ModifierLettreTypeTableau(A, aucune, OOT_ContinuerSiErreur);
           });
  detacher(u"IServiceAbsenceRepas.ModifierLettreTypeTableau",
           NumerosDe(*base.XiAbsenceRepas(), &TypeAbsenceRepas::NumeroLettreType, ANumeroLettreType),
           [&](TOpenArray<uint32_t> A) {
             return Service<IServiceAbsenceRepas>()->ModifierLettreTypeTableau(A, aucune, OOT_ContinuerSiErreur);
           });
  detacher(u"IServiceMotifAbsenceEleve.ModifierLettreTypeTableau",
           NumerosDe(*base.XiMotifAbsenceEleve(), &TypeMotifAbsenceEleve::NumeroLettreType, ANumeroLettreType),
           [&](TOpenArray<uint32_t> A) {
             return Service<IServiceMotifAbsenceEleve>()->ModifierLettreTypeTableau(A, aucune, OOT_ContinuerSiErreur);
           });
  detacher(u"IServiceMotifRetard.ModifierLettreTypeTableau",
           NumerosDe(*base.XiMotifRetard(), &TypeMotifRetard::NumeroLettreType, ANumeroLettreType),
           [&](TOpenArray<uint32_t> A) {
             return Service<IServiceMotifRetard>()->ModifierLettreTypeTableau(A, aucune, OOT_ContinuerSiErreur);
           });
  detacher(u"IServiceNaturePunition.ModifierLettreTypeTableau",
           NumerosDe(*base.XiNaturePunition(), &TypeNaturePunition::NumeroLettreType, ANumeroLettreType),
           [&](TOpenArray<uint32_t> A) {
             return Service<IServiceNaturePunition>()->ModifierLettreTypeTableau(A, aucune, OOT_ContinuerSiErreur);
           });
  detacher(u"IServiceNatureSanction.ModifierLettreTypeTableau",
           NumerosDe(*base.XiNatureSanction(), &TypeNatureSanction::NumeroLettreType, ANumeroLettreType),
           [&](TOpenArray<uint32_t> A) {
             return Service<IServiceNatureSanction>()->ModifierLettreTypeTableau(A, aucune, OOT_ContinuerSiErreur);
           });
  detacher(u"IServicePunition.ModifierLettreTypeTableau",
           NumerosDe(*base.XiPunition(), &TypePunition::NumeroLettreType, ANumeroLettreType),
           [&](TOpenArray<uint32_t> A) {
             return Service<IServicePunition>()->ModifierLettreTypeTableau(A, aucune, OOT_ContinuerSiErreur);
           });
  detacher(u"IServiceRetard.ModifierLettreTypeTableau",
           NumerosDe(*base.XiRetard(), &TypeRetard::NumeroLettreType, ANumeroLettreType), [&](TOpenArray<uint32_t> A) {
             return Service<IServiceRetard>()->ModifierLettreTypeTableau(A, aucune, OOT_ContinuerSiErreur);
           });
  detacher(u"IServiceRetard.ModifierLettreTypeEntrepriseTableau",
           NumerosDe(*base.XiRetard(), &TypeRetard::NumeroLettreTypeEntreprise, ANumeroLettreType),
           [&](TOpenArray<uint32_t> A) {
             return Service<IServiceRetard>()->ModifierLettreTypeEntrepriseTableau(A, aucune, OOT_ContinuerSiErreur);
           });
  detacher(u"IServiceSanction.ModifierLettreTypeTableau",
           NumerosDe(*base.XiSanction(), &TypeSanction::NumeroLettreType, ANumeroLettreType),
           [&](TOpenArray<uint32_t> A) {
             return Service<IServiceSanction>()->ModifierLettreTypeTableau(A, aucune, OOT_ContinuerSiErreur);
           });
  detacher(u"IServiceSuiviAbsenceRetard.ModifierLettreTypeTableau",
           NumerosDe(*base.XiSuiviAbsenceRetard(), &TypeSuiviAbsenceRetard::NumeroLettreType, ANumeroLettreType),
           [&](TOpenArray<uint32_t> A) {
             return Service<IServiceSuiviAbsenceRetard>()->ModifierLettreTypeTableau(A, aucune, OOT_ContinuerSiErreur);
           });
  detacher(u"IServiceSuiviStage.ModifierLettreTypeTableau",
           NumerosDe(*base.XiSuiviStage(), &TypeSuiviStage::NumeroLettreType, ANumeroLettreType),
           [&](TOpenArray<uint32_t> A) {
             return Service<IServiceSuiviStage>()->ModifierLettreTypeTableau(A, aucune, OOT_ContinuerSiErreur);
           });
}

IPtr<IResultat> TServiceLettreType::Creer(const Chaine& ANomFichier, TFluxSerialisable* AStreamFichier,
                                          TypeOrigineCreationLettreType AOrigineCreation, const Chaine& ALibelle,
                                          TypeCategorieMessage ACategorie, uint32_t AIdentLettreTypeSuivante,
                                          uint32_t ADelaiLettreTypeSuivante, TDateTime ADateCreation,
                                          TypeGenreIndividuMessage AGenreDestinataire,
                                          TypeGenreIndividuMessage AGenreCible, bool AProposeeParDefaut,
                                          TypeProduitsMessage AProduitsUtilisateurs,
                                          TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) {
  if (ANomFichier.empty() || AStreamFichier == nullptr)
    IPtr<IResultat>(static_cast<IResultat*>(new TResultatBaseContexteIncorrect()))->Lever();
  DansTransaction([&] {
    uint32_t fichier = 0;
    Service<IServiceFichierExterne>()->CreerFichier(ANomFichier, cGenreFichierLettreType, AStreamFichier, fichier);
    TypeLettreTypeCP lettre;
    Table().InitialiserArticle(lettre);
    TableCP_LettreType::OrdinalEnumere(lettre._OrigineCreation, &AOrigineCreation,
                                       &TypeInfo_TypeOrigineCreationLettreType);
    lettre.Libelle = ALibelle;
    TableCP_LettreType::OrdinalEnumere(lettre._Categorie, &ACategorie, &TypeInfo_TypeCategorieMessage);
    lettre.IdentLettreTypeSuivante = AIdentLettreTypeSuivante;
    lettre.DelaiLettreTypeSuivante = ADelaiLettreTypeSuivante;
    lettre.NumeroFichierExterne = fichier;
    lettre.DateCreation = ADateCreation;
    TableCP_LettreType::OrdinalEnumere(lettre._GenreDestinataire, &AGenreDestinataire,
                                       &TypeInfo_TypeGenreIndividuMessage);
    TableCP_LettreType::OrdinalEnumere(lettre._GenreCible, &AGenreCible, &TypeInfo_TypeGenreIndividuMessage);
    lettre.ProposeeParDefaut = AProposeeParDefaut;
    lettre.ProduitsUtilisateurs = AProduitsUtilisateurs;
    lettre._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
    lettre.FichierPresent = true;
    lettre.EstExtrait = true;
    lettre.NumeroEntete = 0;
    Table().VerifierReferences(&lettre);
    ANumeroCree = Creation(Table(), lettre);
  });
  return nullptr;
}

IPtr<IResultat> TServiceLettreType::ModifierCategorie(uint32_t ANumeroLettreType, TypeCategorieMessage ACategorie) {
  Modification(Table(), ANumeroLettreType, [&](TypeLettreTypeCP& ALettre) {
    TableCP_LettreType::OrdinalEnumere(ALettre._Categorie, &ACategorie, &TypeInfo_TypeCategorieMessage);
  });
  return nullptr;
}
