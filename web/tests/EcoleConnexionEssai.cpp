#include "web/tests/EcoleConnexionEssai.h"

#include "base/BaseXiVlm.h"
#include "pages/DeclarationsPages.h"
#include "shell/OptionsProduits.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/LignesEssai.h"
#include "web/GestionnaireRequetesHttp.h"

TEcoleConnexionEssai::TEcoleConnexionEssai(bool ASaisies) : B(0) {
  GOptionsApplicationServeurHttp = cOptionsApplicationServeurHttpDefaut;
  B.Professeur(u"Interne");
  Professeur = Prof(u"Dupont", u"dupont", u"Secret12", true);
  ProfesseurSansWeb = Prof(u"Durand", u"durand", u"Autre34", false);
  Eleve = EleveAvecLogin(u"Zola", u"zola", u"Eleve56");
  Responsable = ResponsableAvecLogin(u"Martin", u"martin", u"Parent78");
  ResponsableSeul = ResponsableAvecLogin(u"Seul", u"seul", u"Seul90");
  Lien(Eleve, Responsable);
  Inspecteur = InspecteurAvecLogin(u"Hugo", u"hugo", u"Inspe12");
  if (ASaisies)
    Publier(Espace_Professeur, {Onglet_EmploiDuTemps, Onglet_Saisie_CahierDeTextes, Onglet_Saisie_Absences,
                                Onglet_Saisie_Notes, Onglet_Actualites, Onglet_CahierDeTexte_Progression});
  else
    Publier(Espace_Professeur, {Onglet_EmploiDuTemps, Onglet_Saisie_Notes});
  Publier(Espace_Parent, {Onglet_EmploiDuTemps, Onglet_Releve, Onglet_Competences_Releve});
  Publier(Espace_Eleve, {Onglet_EmploiDuTemps, Onglet_Releve});
  Publier(Espace_Academie, {Onglet_Actualites});
  DeclarerPages();
  FRegistre = std::make_unique<TGestionnaireRequetesHttp>(B.Base, nullptr, false);
}

TEcoleConnexionEssai::~TEcoleConnexionEssai() {
  FRegistre.reset();
  GOptionsApplicationServeurHttp = cOptionsApplicationServeurHttpDefaut;
}

uint32_t TEcoleConnexionEssai::Authentifiant(const char16_t* ALogin, const char16_t* AMotDePasse,
                                             TypeGenreConnexion AConnexion) {
  TypeAuthentifiant authentifiant;
  B->XiAuthentifiant()->InitialiserArticle(authentifiant);
  authentifiant.GenreAuthentifiant = GAut_Tarvik;
  authentifiant.GenreConnexion = AConnexion;
  authentifiant.Login.SetLogin(ALogin);
  authentifiant.MotDePasse.SetMotDePasseBrut(AMotDePasse);
  return CreerLigne(*B->XiAuthentifiant(), authentifiant);
}

uint32_t TEcoleConnexionEssai::Prof(const char16_t* ANom, const char16_t* ALogin, const char16_t* AMotDePasse,
                                    bool AWeb) {
  TypeAutorisationProfesseur profil;
  B->XiAutorisationProfesseur()->InitialiserArticle(profil);
  profil.Libelle = ANom;
  profil.AutInternet.SaisieNotes = AWeb;
  profil.AutInternet.AutAbsence.AutoriserSaisie = AWeb;
  profil.AutInternet.AutCahierDeTexte.SaisieCahierDeTexte = AWeb;
  const uint32_t numeroProfil = CreerLigne(*B->XiAutorisationProfesseur(), profil);
  TypeProfesseur professeur;
  B->XiProfesseur()->InitialiserArticle(professeur);
  professeur.Nom = ANom;
  professeur.NumeroAutorisation = numeroProfil;
  professeur.NumeroAuthentifiant = Authentifiant(ALogin, AMotDePasse, GConnex_PersonnelProfs);
  return CreerLigne(*B->XiProfesseur(), professeur);
}

uint32_t TEcoleConnexionEssai::EleveAvecLogin(const char16_t* ANom, const char16_t* ALogin,
                                              const char16_t* AMotDePasse) {
  TypeEleve eleve;
  B->XiEleve()->InitialiserArticle(eleve);
  eleve.Nom = ANom;
  eleve.NumeroAuthentifiant = Authentifiant(ALogin, AMotDePasse, GConnex_Eleves);
  return CreerLigne(*B->XiEleve(), eleve);
}

uint32_t TEcoleConnexionEssai::ResponsableAvecLogin(const char16_t* ANom, const char16_t* ALogin,
                                                    const char16_t* AMotDePasse) {
  TypeResponsable responsable;
  B->XiResponsable()->InitialiserArticle(responsable);
  responsable.Nom = ANom;
  responsable.NumeroAuthentifiant = Authentifiant(ALogin, AMotDePasse, GConnex_Resp);
  return CreerLigne(*B->XiResponsable(), responsable);
}

uint32_t TEcoleConnexionEssai::InspecteurAvecLogin(const char16_t* ANom, const char16_t* ALogin,
                                                   const char16_t* AMotDePasse) {
  TypeInspecteurPedagogique inspecteur;
  B->XiInspecteurPedagogique()->InitialiserArticle(inspecteur);
  inspecteur.Nom = ANom;
  inspecteur.NumeroAuthentifiant = Authentifiant(ALogin, AMotDePasse, GConnex_Academie);
  return CreerLigne(*B->XiInspecteurPedagogique(), inspecteur);
}

void TEcoleConnexionEssai::Lien(uint32_t AEleve, uint32_t AResponsable) {
  TypeRelationEleveResponsable relation{};
  relation.NumeroEleve = AEleve;
  relation.NumeroResponsable = AResponsable;
  relation.ResponsableLegal = 1;
  relation.AccesEspaceParents = true;
  CreerLigne(*B->XiRelationEleveResponsable(), relation);
}

uint32_t TEcoleConnexionEssai::Noeud(uint32_t APere, const char16_t* ANom, uint32_t AIndice) {
  TypePublicationSurInternet noeud;
  B->XiPublicationSurInternet()->InitialiserArticle(noeud);
  noeud.IdentPere = APere;
  noeud.Nom = ANom;
  noeud.Indice = AIndice;
  noeud.TypeVariable = TypeHttpCategorie;
  noeud.Publie = true;
  const uint32_t numero = CreerLigne(*B->XiPublicationSurInternet(), noeud);
  return B->XiPublicationSurInternet()->GetIdentDeNumero(numero);
}

void TEcoleConnexionEssai::Publier(TypeGenreEspace AEspace, std::initializer_list<TypeGenreOngletInternet> AOnglets) {
  const uint32_t onglets = Noeud(Noeud(0, u"Espace", AEspace), u"Onglet", 0);
  for (const TypeGenreOngletInternet onglet : AOnglets) Noeud(onglets, u"Onglet", onglet);
}
