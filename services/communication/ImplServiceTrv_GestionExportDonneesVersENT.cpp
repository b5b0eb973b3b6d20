#include "services/communication/ImplServiceTrv_GestionExportDonneesVersENT.h"

#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/LoginCrypte.h"
#include "platform/Chaines.h"
#include "platform/DocumentXml.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "queries/Requetes_AuthentifiantEleve.h"
#include "queries/Requetes_AuthentifiantInspecteur.h"
#include "queries/Requetes_AuthentifiantMaitreDeStage.h"
#include "queries/Requetes_AuthentifiantPersonnel.h"
#include "queries/Requetes_AuthentifiantProfesseur.h"
#include "queries/Requetes_AuthentifiantResponsable.h"
#include "services/framework/CadreService.h"
#include "services/framework/JournalServices.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "shell/I_GestionParametresENT.h"

MK_DEFINIR_CADRE_SERVICE(TServiceGestionExportDonneesVersENT, IServiceGestionExportDonneesVersENT,
                         DescriptionServiceGestionExportDonneesVersENT, cMasqueClientsTrvEtVlm)

const TResourceString rsReponseENTTropVolumineuse{
    "services.ReponseENTTropVolumineuse",
    u"Réponse de l'ENT aux identifiants exportés refusée : %d octets, au-delà des %d admis ; rien n'a été changé"};
const TResourceString rsReponseENTIllisible{"services.ReponseENTIllisible",
                                            u"Réponse de l'ENT aux identifiants exportés illisible : rien n'a été changé"};
const TResourceString rsReponseENTInterrompueAvantGroupes{
    "services.ReponseENTInterrompueAvantGroupes",
    u"Réponse de l'ENT aux identifiants exportés : traitement interrompu avant tout changement"};
const TResourceString rsReponseENTInterrompue{
    "services.ReponseENTInterrompue",
    u"Réponse de l'ENT aux identifiants exportés : traitement interrompu dans le groupe \"%s\", la suite de la "
    u"réponse n'est pas traitée"};
const TResourceString rsReponseENTLoginCASNonEnregistre{
    "services.ReponseENTLoginCASNonEnregistre",
    u"Réponse de l'ENT aux identifiants exportés : le login CAS %s d'identifiant \"%s\" n'a pas été enregistré"};
const TResourceString rsReponseENTLoginCASTropLong{"services.ReponseENTLoginCASTropLong",
                                                   u"Le login CAS donné par l'ENT est trop long pour être conservé"};

namespace {

// The prefix the selections give the exchanges' namespace.
constexpr const char16_t* cPrefixe = u"rie";

// The query object of a kind of person, as the base object gives it.
template <class TRequetes, TRequetes* (TBaseXiTrv::*ARequetes)() const>
TRequetesAuthentifiant* Requetes(TBaseXiTrv& ABase) {
  return (ABase.*ARequetes)();
}

// The storing of a CAS login through the kind's service, fetched at the
// call; its result, nil when the operation gives none.
template <class I>
IPtr<IResultat> ModifierLoginCAS(const TServiceLocal& AService, uint32_t ANumero, const Chaine& ALoginCAS) {
  AService.Service<I>()->ModifierLoginCAS(ANumero, ALoginCAS);
  return IPtr<IResultat>();
}
template <>
IPtr<IResultat> ModifierLoginCAS<IServiceResponsable>(const TServiceLocal& AService, uint32_t ANumero,
                                                      const Chaine& ALoginCAS) {
  return AService.Service<IServiceResponsable>()->ModifierLoginCAS(ANumero, ALoginCAS);
}

// One kind of person: its elements in the answer, how the journal names
// one ("the CAS login of ..."), the query object that finds one by its ENT
// identifier, and the storing of its CAS login.
struct TGenrePersonne {
  const char16_t* Groupe;
  const char16_t* Personne;
  const char16_t* Designation;
  TRequetesAuthentifiant* (*Requetes)(TBaseXiTrv& ABase);
  IPtr<IResultat> (*ModifierLoginCAS)(const TServiceLocal& AService, uint32_t ANumero, const Chaine& ALoginCAS);
};

const TGenrePersonne cGenres[] = {
    {u"rie:Enseignants", u"rie:Enseignant", u"de l'enseignant",
     &Requetes<TRequetesAuthentifiantProfesseur, &TBaseXiTrv::RequetesAuthentifiantProfesseur>,
     &ModifierLoginCAS<IServiceProfesseur>},
    {u"rie:Eleves", u"rie:Eleve", u"de l'élève",
     &Requetes<TRequetesAuthentifiantEleve, &TBaseXiTrv::RequetesAuthentifiantEleve>,
     &ModifierLoginCAS<IServiceEleve>},
    {u"rie:Responsables", u"rie:Responsable", u"du responsable",
     &Requetes<TRequetesAuthentifiantResponsable, &TBaseXiTrv::RequetesAuthentifiantResponsable>,
     &ModifierLoginCAS<IServiceResponsable>},
    {u"rie:MaitresStage", u"rie:MaitreStage", u"du maître de stage",
     &Requetes<TRequetesAuthentifiantMaitreDeStage, &TBaseXiTrv::RequetesAuthentifiantMaitreDeStage>,
     &ModifierLoginCAS<IServiceMaitreDeStage>},
    {u"rie:InspecteursPedagogiques", u"rie:InspecteurPedagogique", u"de l'inspecteur pédagogique",
     &Requetes<TRequetesAuthentifiantInspecteur, &TBaseXiTrv::RequetesAuthentifiantInspecteur>,
     &ModifierLoginCAS<IServiceInspecteurPedagogique>},
    {u"rie:Personnels", u"rie:Personnel", u"du personnel",
     &Requetes<TRequetesAuthentifiantPersonnel, &TBaseXiTrv::RequetesAuthentifiantPersonnel>,
     &ModifierLoginCAS<IServicePersonnel>},
};

// A person element of the answer that names both its identifier and its
// CAS login (plain attribute names, without prefix).
struct TPersonneENT {
  Chaine IdViramel;
  Chaine IdCas;
};

// The text stored scrambled (trimmed, upper-cased) into ALogin; false when
// the field could not hold it whole, which would make it another text.
bool Brouiller(const Chaine& ATexte, TypeLoginCrypte& ALogin) {
  ALogin.SetLogin(ATexte);
  return ALogin.GetLogin() == AnsiUpperCase(Trim(ATexte));
}

void JournaliserPersonne(const TGenrePersonne& AGenre, const TypeLoginCrypte& AIdentifiant, const Chaine& ADetail) {
  JournaliserAvertissement(
      Format(LoadResString(rsReponseENTLoginCASNonEnregistre), {AGenre.Designation, AIdentifiant.GetLogin()}), ADetail);
}

}  // namespace

void TServiceGestionExportDonneesVersENT::GererReponseRequetesENT(TOpenArray<uint8_t> AReponse) {
  const size_t taille = static_cast<size_t>(AReponse.Length());
  if (taille > cTailleMaxReponse) {
    JournaliserAvertissement(Format(LoadResString(rsReponseENTTropVolumineuse),
                                    {static_cast<int64_t>(taille), static_cast<int64_t>(cTailleMaxReponse)}),
                             Chaine());
    return;
  }
  const TDocumentXml document = TDocumentXml::Creer();
  try {
    document.ChargerOctets(std::string_view(reinterpret_cast<const char*>(AReponse.begin()), taille));
  } catch (const std::exception& E) {
    // A document type declaration is refused by the load itself: no entity
    // of the answer is ever expanded, no outside file or address read.
    JournaliserAvertissement(LoadResString(rsReponseENTIllisible), MessageException(E));
    return;
  }
  const TGenrePersonne* genre = nullptr;
  try {
    document.DefinirEspacesSelection({{cPrefixe, EspaceNomsEchangesIdentifiantsCAS()}});
    const TNoeudXml racine = document.ElementDocument();
    for (const TGenrePersonne& g : cGenres) {
      genre = &g;
      const TNoeudXml groupe = racine.SelectionnerNoeud(g.Groupe);
      if (!groupe) continue;
      std::vector<TPersonneENT> personnes;
      for (const TNoeudXml& element : groupe.SelectionnerNoeuds(g.Personne)) {
        TPersonneENT personne;
        if (element.LireAttribut(u"IdViramel", personne.IdViramel) && element.LireAttribut(u"IdCas", personne.IdCas))
          personnes.push_back(std::move(personne));
      }
      for (const TPersonneENT& personne : personnes) {
        // An empty identifier, or one too long to be held whole, is none
        // that the school gave: it names nobody.
        TypeLoginCrypte identifiant;
        if (!Brouiller(personne.IdViramel, identifiant) || identifiant.GetLogin().empty()) continue;
        const uint32_t numero = g.Requetes(BaseTrv())->IndividuDIdentifiantENT(identifiant);
        if (numero == 0) continue;
        // Whatever fails here skips this person only.
        try {
          TypeLoginCrypte loginCAS;
          if (!Brouiller(personne.IdCas, loginCAS)) {
            JournaliserPersonne(g, identifiant, LoadResString(rsReponseENTLoginCASTropLong));
            continue;
          }
          const IPtr<IResultat> resultat = g.ModifierLoginCAS(*this, numero, loginCAS.EnHexa());
          if (resultat && resultat->EstErreur()) JournaliserPersonne(g, identifiant, resultat->GetMessage());
        } catch (const std::exception& E) {
          JournaliserPersonne(g, identifiant, MessageException(E));
        }
      }
    }
  } catch (const std::exception& E) {
    // The kinds handled keep their changes; the others wait for another
    // answer.
    JournaliserAvertissement(genre != nullptr ? Format(LoadResString(rsReponseENTInterrompue), {genre->Groupe})
                                              : LoadResString(rsReponseENTInterrompueAvantGroupes),
                             MessageException(E));
  }
}
