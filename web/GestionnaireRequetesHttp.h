#pragma once
// TGestionnaireRequetesHttp: the table of the named functions the browser
// client may call on one published base. For every name it keeps the object
// that serves it (a page request, an input or a fixed request), the spaces
// in which it may be called and the tabs it belongs to; the user session
// asks it whether a request is allowed, lets it check and rewrite the
// request's identity nodes, and hands it the inputs to check against the
// user's rights and to queue.
//
// The three tables of declarations are data; a page request or a fixed
// request joins the registry when the maker of its class exists, every
// input joins it. The page requests of the page layer are made by the
// object the page layer registered at start (PagesRequetesHttp.h), which
// holds the builders they share. Names travel on the wire exactly as
// declared, "ListeAprrecioations" included.
//
// Built complete with the base, unchanged afterwards, freed with it. It
// owns the base's shared XML context and the page layer's object. Main
// thread only; it never raises on a request.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>

#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "web/ConteneurHttp.h"
#include "web/TypeGenreEspace.h"
#include "web/HttpRessource.h"

class IPagesRequetesHttp;
class TGestionnaireFichiersPubliesRurovEra;
class TListeUtilitaires;
class TRequeteHttpConsultation;
class TRequeteHttpParametres;
class TRequeteHttpSaisie;
class TXmlUtilitaireXiVlm;

// Page requests served without the request check.
enum class TypeVerificationConsultation : uint8_t { Avec, Sans };

struct TypeDeclarationRequeteFixe {
  const char16_t* Nom;
  const char16_t* Classe;
  TypeListeEspaces Espaces;
  TypeGenresOngletInternet Onglets;
};

struct TypeDeclarationConsultation {
  const char16_t* Nom;
  const char16_t* Classe;
  TypeVerificationConsultation Verification;
  // Declared only when the web server's option ActiverRecuperationInfosConnexion is on.
  bool SelonOptionRecuperationInfosConnexion;
  TypeListeEspaces Espaces;
  TypeGenresOngletInternet Onglets;
};

struct TypeDeclarationSaisie {
  const char16_t* Nom;
  uint8_t Genre;
  TypeListeEspaces Espaces;
  TypeGenresOngletInternet Onglets;
};

class TGestionnaireRequetesHttp : public TConteneurHttp {
  MK_CLASSE(TGestionnaireRequetesHttp);

 public:
  // Every declaration, in registration order.
  static std::span<const TypeDeclarationRequeteFixe> DeclarationsRequetesFixes();
  static std::span<const TypeDeclarationConsultation> DeclarationsConsultations();
  static std::span<const TypeDeclarationSaisie> DeclarationsSaisies();

  // Registers every request whose class is built: fixed requests, page
  // requests, inputs. AActiverRecuperationInfosConnexion is the web
  // server's option of that name.
  TGestionnaireRequetesHttp(TBaseXiVlm* ABaseXiVlm, TGestionnaireFichiersPubliesRurovEra* AFichiersPublies,
                            bool AActiverRecuperationInfosConnexion);
  ~TGestionnaireRequetesHttp() override;

  // The registry the current base holds; nil without one.
  static TGestionnaireRequetesHttp* DeBaseCourante();

  bool EstUneConsultation(const Chaine& ANom) const;
  bool EstUneSaisie(const Chaine& ANom) const;
  // The object serving a name (fixed requests included); nil when none.
  IPtr<IConteneurHttp> GetRequete(const Chaine& ANom) const;
  TRequeteHttpConsultation* GetConsultation(const Chaine& ANom) const;
  TRequeteHttpSaisie* GetSaisie(const Chaine& ANom) const;
  // "FonctionParametres", the first request of every user session.
  TRequeteHttpParametres* GetRequeteParametres() const;
  // The kind's bit is set in the name's spaces; false for a name not
  // registered and for kinds above 15.
  bool EspaceAutorise(const Chaine& ANom, uint32_t AGenreEspace) const;
  // The name's tabs and the session's tabs share one tab at least.
  bool OngletAutorise(const Chaine& ANom, const TypeGenresOngletInternet& AOngletsAutorises) const;

  // The request check; it rewrites the request's identity nodes in place:
  // the space from the session, no teacher in the spaces of families,
  // pupils and companies. Every child of the root that names a person, a
  // class or a group ("Utilisateur", "Eleve", "Membre", "Professeur",
  // "Classe", "Groupe", "ClasseDeLeleve", and "Ressource" by its G), and the
  // pupils of a selection under "Eleve", must be a row the user may name
  // (LigneAutorisee), in every space. In the spaces of parents, pupils,
  // companies and the academy, every such node of an input, at any depth
  // (the signature's included), must be one too. A refused input is written
  // once into the journal "Saisie", with the node that was refused.
  bool RequeteAutorisee(const Chaine& ANom, const IXMLNode& ARacine, bool AAuthentifie, TypeGenreEspace AGenreEspace,
                        uint32_t ANumeroUtilisateur);
  // Whether the user of the space may name that row of that kind: himself
  // only among the persons of his own kind; a parent his children (for the
  // space), a company its interns, an inspector the teachers he inspects; a
  // family's class or group must hold one of the pupils the user may name; a
  // teacher's pupils, classes and groups are bounded by his session's lists,
  // not here; the establishment's staff names any row; every other person
  // is refused.
  bool LigneAutorisee(TypeHttpRessource AGenre, uint32_t ANumero, TypeGenreEspace AGenreEspace,
                      uint32_t ANumeroUtilisateur) const;
  // Whether the user of the space may ask about that row.
  bool MembreAutorise(uint32_t ANumero, TypeHttpRessource AGenre, TypeGenreEspace AGenreEspace,
                      uint32_t ANumeroUtilisateur) const;
  // The user's input rights; only the teachers' spaces (the mobile one
  // included) and the establishment's space are subject to rights.
  bool SaisieAutorisee(uint32_t AGenreSaisie, uint32_t ANumeroUtilisateur, TypeGenreEspace AGenreEspace) const;
  // Signs and queues an input the user may make (ARequeteId then holds its
  // id); else answers "MessageErreur" under AReponse when one is given. A
  // write the input ring refuses is answered there too, with its reason.
  void ExecuterSaisie(const Chaine& ANom, const IXMLDocument& ADocument, uint32_t& ARequeteId,
                      const Chaine& AIDSaisie, uint32_t ANumeroUtilisateur, TypeGenreEspace AGenreEspace,
                      const IXMLNode& AReponse);

  // The builders the page requests share; nil without the page layer.
  TListeUtilitaires* Utilitaires() const;

 private:
  void AjouterRequeteFixe(const Chaine& ANom, const IPtr<IConteneurHttp>& ARequete,
                          const TypeGenresOngletInternet& AOnglets, const TypeListeEspaces& AEspaces);
  void AjouterConsultation(const Chaine& ANom, TRequeteHttpConsultation* AConsultation,
                           TypeVerificationConsultation AVerification, const TypeGenresOngletInternet& AOnglets,
                           const TypeListeEspaces& AEspaces);
  void AjouterSaisie(const Chaine& ANom, TRequeteHttpSaisie* ASaisie, const TypeGenresOngletInternet& AOnglets,
                     const TypeListeEspaces& AEspaces);
  // The kind of row a child ANom of a request names, as the handlers read
  // it; HttpRessource_Aucune for a node that names no person, class or
  // group.
  TypeHttpRessource GenreDeNoeud(ChaineVue ANom, const IXMLNode& ANoeud, TypeGenreEspace AGenreEspace) const;
  // The XML utility of the table of a kind; nil for another kind.
  const TXmlUtilitaireXiVlm* UtilitaireDeGenre(TypeHttpRessource AGenre) const;
  // The check without its journal; AMotif says why it refused.
  bool VerifierRequete(const Chaine& ANom, const IXMLNode& ARacine, bool AAuthentifie, TypeGenreEspace AGenreEspace,
                       uint32_t ANumeroUtilisateur, Chaine& AMotif);
  // Every node the check reads under ARacine names nothing or a row the user
  // may name: the root's children and the pupils of a selection under a
  // child "Eleve", or, with AEnProfondeur, every element at any depth.
  // False with ARefuse the first node refused.
  bool NoeudsAutorises(const IXMLNode& ARacine, bool AEnProfondeur, TypeGenreEspace AGenreEspace,
                       uint32_t ANumeroUtilisateur, IXMLNode& ARefuse) const;
  // The node ANom names nothing, or a row the user may name.
  bool NoeudAutorise(ChaineVue ANom, const IXMLNode& ANoeud, TypeGenreEspace AGenreEspace,
                     uint32_t ANumeroUtilisateur) const;

  std::unique_ptr<TXmlDonnee> FXmlDonneePropre;
  std::unique_ptr<IPagesRequetesHttp> FPages;
  std::map<Chaine, IPtr<IConteneurHttp>> FRequetes;
  std::map<Chaine, TypeListeEspaces> FEspaces;
  std::map<Chaine, TypeGenresOngletInternet> FOnglets;
  std::set<Chaine> FConsultationsSansVerification;
  std::set<Chaine> FConsultations;
  std::set<Chaine> FSaisies;
};
