"""The program's translations as its tests read them: the texts of i18n/peerwise_<name>.ts.

    texts = Translations("de")
    texts.tr("frmThisForm", "&Check")        # "&Prüfen"
    texts.access_key("frmThisForm", "&Check")   # "p", for xdotool's "alt+p"

English (the name "en" or None) gives every text as the sources write it. Standard library only.
"""

import os
import xml.etree.ElementTree as ET

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "i18n")
RIGHT_TO_LEFT = ("ar", "he")


class Translations:
    def __init__(self, language=None):
        self.language = language if language not in (None, "en") else None
        self.texts = {}
        if self.language is None:
            return
        path = os.path.join(FOLDER, "peerwise_%s.ts" % self.language)
        for context in ET.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                forms = translation.findall("numerusform")
                text = forms[-1].text if forms else translation.text
                self.texts[(name, message.findtext("source"))] = text

    @property
    def right_to_left(self):
        return self.language in RIGHT_TO_LEFT

    def tr(self, context, source):
        """The text in this language; the source where English is spoken."""
        if self.language is None:
            return source
        return self.texts[(context, source)]

    def access_key(self, context, source):
        """The key that Alt presses for a caption, in lower case as xdotool names it."""
        text = self.tr(context, source)
        i = 0
        while i < len(text) - 1:
            if text[i] == "&":
                if text[i + 1] != "&":
                    return text[i + 1].lower()
                i += 1
            i += 1
        return None
