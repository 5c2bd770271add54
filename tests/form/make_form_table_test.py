#!/usr/bin/env python3
"""The generator of the control table refuses a form it cannot describe.

    make_form_table_test.py path/to/make_form_table.py
"""

import importlib.util
import io
import sys
import tempfile
import unittest

GOOD_FORM = """<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <widget class="QWidget" name="FormCalc">
  <property name="geometry"><rect><x>0</x><y>0</y><width>828</width><height>567</height></rect></property>
  <property name="windowTitle"><string>Форма</string></property>
  <layout class="QHBoxLayout" name="FormLayout">
   <item>
    <widget class="QScrollArea" name="ScrollBox1">
     <property name="minimumSize"><size><width>389</width><height>0</height></size></property>
     <property name="maximumSize"><size><width>389</width><height>16777215</height></size></property>
     <widget class="QWidget" name="ScrollBox1Contents">
      <layout class="QVBoxLayout" name="InputStack">
       <property name="leftMargin"><number>5</number></property>
       <item>
        <widget class="QGroupBox" name="GroupBox1">
         <property name="minimumSize"><size><width>0</width><height>125</height></size></property>
         <property name="maximumSize"><size><width>16777215</width><height>125</height></size></property>
         <property name="title"><string>Стены "А"\\Б</string></property>
         <widget class="tavrolen::FieldEdit" name="Edit_b">
          <property name="geometry"><rect><x>200</x><y>18</y><width>102</width><height>21</height></rect></property>
          <property name="text"><string>7</string></property>
          <property name="toolTip"><string>Строка 1
Строка 2</string></property>
         </widget>
         <widget class="QLabel" name="Label1">
          <property name="geometry"><rect><x>18</x><y>21</y><width>180</width><height>13</height></rect></property>
          <property name="text"><string>Длина</string></property>
          <property name="buddy"><cstring>Edit_b</cstring></property>
         </widget>
        </widget>
       </item>
       <item><spacer name="StackFiller"/></item>
      </layout>
     </widget>
    </widget>
   </item>
   <item>
    <widget class="QScrollArea" name="ScrollBox2">
     <widget class="QWidget" name="ScrollBox2Contents">
      <layout class="QVBoxLayout" name="ReportLayout">
       <item><widget class="QTextEdit" name="RichEdit"/></item>
      </layout>
     </widget>
    </widget>
   </item>
  </layout>
 </widget>
 <tabstops>
  <tabstop>Edit_b</tabstop>
  <tabstop>RichEdit</tabstop>
 </tabstops>
</ui>
"""


def load(path):
    spec = importlib.util.spec_from_file_location("make_form_table", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class MakeFormTableTest(unittest.TestCase):
    def generate(self, form):
        with tempfile.NamedTemporaryFile("w", suffix=".ui", encoding="utf-8") as ui:
            ui.write(form)
            ui.flush()
            controls, tab_order, frame = gen.read_form(ui.name)
        out = io.StringIO()
        gen.write_table(controls, tab_order, frame, "test.ui", out)
        return out.getvalue()

    def test_a_good_form_gives_its_rows(self):
        text = self.generate(GOOD_FORM)
        self.assertIn('{"GroupBox1", Kind::Section, "", {0, 0, 0, 125}, '
                      '"Стены \\"А\\"\\\\Б"', text)
        self.assertIn('{"Edit_b", Kind::Field, "GroupBox1", {200, 18, 102, 21}, "7", "", '
                      'HintOf("Edit_b", "Строка 1\\nСтрока 2"), "", {}, -1, 0, false}', text)
        self.assertIn('"Edit_b", {}, -1, -1, false}', text)  # Label1, buddy Edit_b
        self.assertIn('{"RichEdit", Kind::Report, "", {0, 0, 0, 0}', text)
        self.assertIn('kFrame = {"Форма", 828, 567, 389, {5, 0, 0, 0}, {0, 0, 0, 0}}', text)

    def test_refusals(self):
        cases = {
            "an unknown class": ('class="QLabel" name="Label1"', 'class="QDial" name="Label1"'),
            "a tab stop that is no control": ("<tabstop>RichEdit</tabstop>",
                                              "<tabstop>Edit_x</tabstop>"),
            "a tab stop twice": ("<tabstop>RichEdit</tabstop>", "<tabstop>Edit_b</tabstop>"),
            "a buddy that is no control": ("<cstring>Edit_b</cstring>",
                                           "<cstring>Edit_x</cstring>"),
            "two controls of one name": ('name="Label1"', 'name="Edit_b"'),
            "a section without a fixed height": ("<height>125</height></size></property>\n"
                                                 "         <property name=\"title\">",
                                                 "<height>126</height></size></property>\n"
                                                 "         <property name=\"title\">"),
            "a control without a place": (
                '<property name="geometry"><rect><x>18</x><y>21</y><width>180</width>'
                '<height>13</height></rect></property>', ""),
        }
        for name, (old, new) in cases.items():
            with self.subTest(name):
                self.assertIn(old, GOOD_FORM)
                with self.assertRaises(gen.FormError):
                    self.generate(GOOD_FORM.replace(old, new, 1))


if __name__ == "__main__":
    gen = load(sys.argv.pop(1))
    unittest.main()
