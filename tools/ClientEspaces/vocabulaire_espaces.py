"""The numbers of the spaces' exchange and what each stands for: the space
kinds of the form field "espace", the resource kinds of the "G" of the
article nodes, the tabs, the statuses of a course, the choices of a
grading period, the evolutions of an average, the refusals "Acces" of a
login and the error codes of an error answer ("ErreurReponse"). The names
are the program's own enumeration names; the meanings of the refusals and
errors are the texts a user is shown (those of the browser client for the
error codes).

Standard library only; nothing here talks to a server.
"""

# TypeGenreEspace: number -> (name, who works in it).
ESPACES = {
    0: ("Espace_Commun", "the common page shown before a space is chosen"),
    1: ("Espace_Professeur", "teachers' space"),
    2: ("Espace_Parent", "parents' space (a guardian's children)"),
    3: ("Espace_Eleve", "pupils' space"),
    4: ("Espace_Entreprise", "space of the companies hosting internships (internship supervisors)"),
    5: ("Espace_Academie", "space of the academy's inspectors"),
    6: ("Mobile_Eleve", "light mobile space of pupils"),
    7: ("Mobile_Parent", "light mobile space of parents"),
    8: ("Mobile_Professeur", "light mobile space of teachers"),
    9: ("Mobile_Commun", "common page of the mobile spaces"),
    13: ("Espace_Etablissement", "space of the establishment's school-life staff"),
}
# The spaces a user logs in to.
ESPACES_DE_CONNEXION = (1, 2, 3, 4, 5, 13, 6, 7, 8)

# The spaces whose requests name in their signature the row they are about
# (a guardian's child, a supervisor's intern, an inspector's teacher): space
# -> the resource kind of that member.
GENRE_ELEVE, GENRE_ENSEIGNANT = 4, 3
MEMBRE_REQUIS = {2: GENRE_ELEVE, 7: GENRE_ELEVE, 4: GENRE_ELEVE, 5: GENRE_ENSEIGNANT}

# TypeHttpRessource, in order from 0.
RESSOURCES = (
    "HttpRessource_Aucune", "HttpRessource_Classe", "HttpRessource_Groupe", "HttpRessource_Enseignant",
    "HttpRessource_Eleve", "HttpRessource_Responsable", "HttpRessource_Niveau", "HttpRessource_Orientation",
    "HttpRessource_Specialite", "HttpRessource_OptionSpecialite", "HttpRessource_Etablissement",
    "HttpRessource_Periode", "HttpRessource_Service", "HttpRessource_Absence", "HttpRessource_Retard",
    "HttpRessource_Exclusion", "HttpRessource_Matiere", "HttpRessource_Salle", "HttpRessource_CoEnseignant",
    "HttpRessource_Suivis", "HttpRessource_Cours", "HttpRessource_Infirmerie", "HttpRessource_AbsenceRepas",
    "HttpRessource_PilierDeCompetence", "HttpRessource_ElementPilier", "HttpRessource_Competence",
    "HttpRessource_DisciplineBrevet", "HttpRessource_Palier", "HttpRessource_SousItem", "HttpRessource_Evaluation",
    "HttpRessource_Stage", "HttpRessource_SousMatiere", "HttpRessource_MaitreDeStage",
    "HttpRessource_InspecteurPedagogique", "HttpRessource_Personnel", "HttpRessource_EvaluationHistorique",
    "HttpRessource_DossierProgression", "HttpRessource_ContenuDeCours", "HttpRessource_TravailAFaire",
    "HttpRessource_Progression", "HttpRessource_Dispense", "HttpRessource_Punition", "HttpRessource_Sanction",
    "HttpRessource_Communication", "HttpRessource_AbsenceInternat")
MATIERE, SALLE, CLASSE, GROUPE = 16, 17, 1, 2

# TypeGenreOngletInternet, in order from 0.
ONGLETS = (
    "Onglet_General_Racine", "_Onglet_General_Accueil", "Onglet_General_VieEtablissement", "Onglet_General_Notes",
    "Onglet_General_Bulletins", "Onglet_General_VieScolaire", "Onglet_General_MesDonnees", "_Onglet_Accueil",
    "Onglet_Actualites", "Onglet_Agenda", "Onglet_Menus", "Onglet_Vacances", "Onglet_Releve", "Onglet_Bulletin",
    "Onglet_Orientation", "Onglet_Saisie_Orientation", "Onglet_EmploiDuTemps", "Onglet_CahierDeTexte",
    "Onglet_Remplacements", "Onglet_Absences", "Onglet_Dossier", "Onglet_Compte", "Onglet_CompteEleve",
    "Onglet_Saisie_Notes", "_Onglet_Saisie_Notes_Groupe", "Onglet_Saisie_AppreciationsBulletin",
    "_Onglet_Saisie_AppreciationsBulletin_Groupe", "Onglet_Saisie_AppreciationsGenerales",
    "Onglet_Saisie_CahierDeTextes", "Onglet_Saisie_Absences", "Onglet_Saisie_AppreciationsReleve",
    "_Onglet_Saisie_AppreciationsReleve_Groupe", "Onglet_General_Options_Generales",
    "Onglet_Telecharger_Viramel_Client", "Onglet_FicheBrevet", "Onglet_CompteGadget", "Onglet_InfoMedicale",
    "Onglet_EquipePedagogique", "Onglet_GraphiqueResultat", "Onglet_General_Resultats",
    "Onglet_General_Orientations", "Onglet_ConseilDeClasse", "Onglet_Saisie_AppreciationDeFinDeStage",
    "Onglet_General_DansLaClasse", "Onglet_SuiviPluriannuel", "Onglet_Competences_Releve", "Onglet_InfoScolarite",
    "Onglet_CahierDeTextes_Contenu", "Onglet_CahierDeTextes_TravailAFaire", "Onglet_InfosPerso",
    "Onglet_B2I_ParEleve", "Onglet_B2I_ParPilier", "Onglet_General_Stage",
    "Onglet_Saisie_AppreciationsBrevet_ParDiscipline", "Onglet_Envoi_Email_Etablissement",
    "Onglet_General_Competences", "Onglet_Evaluation", "Onglet_General_Brevet", "Onglet_General_EquipePedagogique",
    "Onglet_General_EmploiDuTemps", "Onglet_EmploiDuTempsClasse", "Onglet_General_CahierDeTextes",
    "Onglet_CahierDeTextesClasse", "Onglet_FicheScolaire", "Onglet_ResultatClasses", "Onglet_ListeEvaluation",
    "Onglet_ListePersonnelEtablissement", "Onglet_ListeEvaluationHistorique", "Onglet_Punitions",
    "Onglet_Entreprise", "Onglet_Competences_Grille", "Onglet_CahierDeTexte_Progression", "Onglet_Dispenses",
    "Onglet_AbsencesEtRetards", "Onglet_SuivisAbsenceRetard", "Onglet_Affectation_Progression")

# TypeStatutCours: the G of a timetable's "Cours", with the word the text
# rendering shows beside a course that is not an ordinary lesson.
STATUTS_COURS = {0: ("EnseignementNormal", ""), 1: ("ConseilDeClasse", "conseil de classe"),
                 2: ("EnseignementRemplacement", "remplacement"), 3: ("EnseignementAnnule", "annulé"),
                 4: ("EnseignementPermanence", "permanence")}

# TypeChoixNotation: the G of a "Periode".
CHOIX_NOTATION = ("TousLesDevoirs", "AnneeComplete", "NotationParDefaut", "EntreDates", "ParPeriode")

# TypeEvolution: the G of an "Evolution".
EVOLUTIONS = {0: ("Vide", ""), 1: ("Hausse", "en hausse"), 2: ("sTable", "stable"), 3: ("Baisse", "en baisse")}

# The refusals "Acces" of the answer to "Authentification", G -> meaning.
ACCES = {
    1: "mot de passe faux, identifiant inconnu, ou jeton de connexion invalide",
    2: "le compte n'a pas l'accès aux espaces web dans ses autorisations",
    3: "les disciplines de l'inspecteur n'ont aucun professeur",
    4: "connexion allégée sans l'onglet de saisie du cahier de textes ni celui des absences",
    5: "un parent sans élève pour cet espace, ou un maître de stage sans stagiaire",
    6: "aucun onglet ne reste ouvert à ce compte",
}

# TypeHttpErreurRequete: the G of an error answer, -> (name, what the user
# is shown).
ERREURS = {
    0: ("HttpErreurRequete_Aucune", "aucune erreur"),
    1: ("HttpErreurRequete_Publication", "Impossible d'afficher la page : la page que vous recherchez est "
                                         "actuellement indisponible ou inexistante (publication arrêtée)"),
    2: ("HttpErreurRequete_ModeExclusif", "Le site est momentanément indisponible ! La base de l'établissement "
                                          "est en cours de maintenance. Veuillez recharger la page ultérieurement."),
    3: ("HttpErreurRequete_FichierAltere", "Le site est momentanément indisponible !"),
    4: ("HttpErreurRequete_AccesRefuse", "Accès refusé : la demande n'est pas permise dans l'espace ou les "
                                         "onglets de la session"),
    5: ("HttpErreurRequete_ToutesLesSessionsOccupees", "Toutes les sessions utilisateurs sont occupées, "
                                                       "le site est momentanément indisponible !"),
    6: ("HttpErreurRequete_AccesProxy", "Vous accédez au site en utilisant un proxy public interdit par le "
                                        "serveur !"),
    7: ("HttpErreurRequete_BlackList", "Votre adresse IP est provisoirement suspendue !"),
    8: ("HttpErreurRequete_Identification", "Echec identification. Veuillez recharger la page."),
    9: ("HttpErreurRequete_Authentification", "Echec authentification. Veuillez recharger la page."),
    10: ("HttpErreurRequete_PageExpiree_1", "La page a expiré (1) : la session n'existe plus"),
    11: ("HttpErreurRequete_PageExpiree_2", "La page a expiré (2)"),
    12: ("HttpErreurRequete_PageExpiree_3", "La page a expiré (3)"),
    13: ("HttpErreurRequete_PageExpiree_4", "La page a expiré (4)"),
    14: ("HttpErreurRequete_PageExpiree_5", "La page a expiré (5)"),
    15: ("HttpErreurRequete_PageExpiree_6", "La page a expiré (6)"),
    16: ("HttpErreurRequete_PageExpiree_7", "La page a expiré (7)"),
    17: ("HttpErreurRequete_PageExpiree_8", "La page a expiré (8)"),
    18: ("HttpErreurRequete_PageExpiree_9", "La page a expiré (9)"),
    19: ("HttpErreurRequete_PageExpiree_10", "La page a expiré (10)"),
    20: ("HttpErreurRequete_CryptageVIRAMELcas", "Impossible d'afficher la page (50100)"),
    21: ("HttpErreurRequete_PieceJointeRefuse", "pièce jointe refusée"),
    22: ("HttpErreurRequete_ChiffrementRessourceIncorrect", "un numéro de ressource de la demande ne se "
                                                            "déchiffre pas"),
    23: ("HttpErreurRequete_EspacePublication", "Impossible d'afficher la page : l'Espace auquel vous voulez "
                                                "accéder n'est pas publié"),
}


def nom_dans(table, numero):
    """The name of a number in a tuple or a dict of names (or of (name,
    meaning) pairs); None when the table has no such number."""
    try:
        numero = int(numero)
    except (TypeError, ValueError):
        return None
    if isinstance(table, dict):
        valeur = table.get(numero)
    else:
        valeur = table[numero] if 0 <= numero < len(table) else None
    return valeur[0] if isinstance(valeur, tuple) else valeur


def texte_acces(g):
    """A login refusal as the client prints it."""
    return "Acces G=%s : %s" % (g, ACCES.get(_entier(g), "refus inconnu"))


def texte_erreur(code):
    """An error answer's code as the client prints it."""
    nom, sens = ERREURS.get(_entier(code), ("code inconnu", "erreur que le client ne connaît pas"))
    return "erreur %s %s : %s" % (code, nom, sens)


def texte_espace(numero):
    nom, sens = ESPACES.get(numero, ("?", "unknown space"))
    return "%d %s: %s" % (numero, nom, sens)


def _entier(texte):
    try:
        return int(texte)
    except (TypeError, ValueError):
        return None


# What each G means, by the element that carries it.
TABLES_DES_G = {
    "Contenu": RESSOURCES, "Ressource": RESSOURCES, "Membre": RESSOURCES, "Eleve": RESSOURCES,
    "Utilisateur": RESSOURCES, "Professeur": RESSOURCES, "Classe": RESSOURCES,
    "Onglet": ONGLETS, "OngletInactif": ONGLETS,
    "Cours": STATUTS_COURS, "Periode": CHOIX_NOTATION, "Evolution": EVOLUTIONS,
    "Acces": {g: "refus : " + sens for g, sens in ACCES.items()},
    "Erreur": ERREURS, "Espace": ESPACES,
}


def nom_du_g(element, g):
    """What the G of an element stands for, None when the client does not
    know that element's G (an "Appreciation"'s G is a rank whose meaning
    depends on the list it is in)."""
    table = TABLES_DES_G.get(element)
    return nom_dans(table, g) if table is not None else None
